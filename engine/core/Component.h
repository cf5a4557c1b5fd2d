#pragma once
// A piece of behaviour or data on a GameObject. The object owns its components.

#include <string>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"
#include "engine/core/TypeInfo.h"

namespace wm {

class GameObject;
class Transform;

class Component : public Object {
public:
    static TypeInfo& StaticType();
    virtual const TypeInfo& GetType() const { return StaticType(); }
    static void BindMethods(MethodTable&) {}

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& GetName() const override;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;

    // The fields a scene file may set, in declaration order.
    virtual void visit(FieldVisitor&) {}

    // Calls a method of this component's class table by name; false when there is none.
    bool CallByName(std::string_view method, const Arg& arg = {});

    // Engine bookkeeping.
    bool awoken() const { return awoken_; }
    bool destroyRequested() const { return destroyRequested_; }

protected:
    Component() = default;
    // Lifecycle hooks the world calls; Behaviour and MonoBehaviour give them meaning.
    virtual void EngineAwake() {}
    virtual void EngineEnable() {}
    virtual void EngineDisable() {}
    virtual void EngineDestroy() {}
    virtual bool WantsEnableCalls() const { return false; }

private:
    friend class GameObject;
    friend class World;
    GameObject* gameObject_ = nullptr;
    size_t registryIndex_ = 0;  // position in its type's instance list
    bool awoken_ = false;
    bool enableCalled_ = false;  // OnEnable ran without a matching OnDisable
    bool destroyRequested_ = false;
    bool destroying_ = false;
};

}  // namespace wm
