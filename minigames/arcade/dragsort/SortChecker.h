#pragma once
// The row sort: items dragged into slots of their own kind, in rows. During a drag only the free
// slots of the dragged kind show; a release that leaves every row full raises the done event.

#include <string>
#include <vector>

#include "engine/core/EventList.h"
#include "engine/core/MonoBehaviour.h"

class SortChecker : public wm::MonoBehaviour {
    WM_COMPONENT(SortChecker, wm::MonoBehaviour)
public:
    static constexpr float kHideDelay = 0.1f, kCheckSettle = 0.5f, kDoneDelay = 0.1f;

    struct EmptyRowClass {
        std::vector<wm::Ref<wm::GameObject>> emptyObjects;
        std::string statusMain;
        void visit(wm::FieldVisitor& v);
    };

    static inline wm::Ref<SortChecker> Instance;
    // The checker of the scene, found the first time it is asked for.
    static SortChecker* _instance();

    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;
    void Start() override;

    int i = 0;
    std::vector<EmptyRowClass> emptyRows;
    bool succeeded = false;
    wm::EventList DoneEvent;
    std::vector<wm::Ref<wm::GameObject>> allEmptyObjects;
    bool mouseUp = true;

    // Shows the free slots of the dragged item's kind.
    void ShowEmpty(wm::GameObject* dragObject);
    void HideEmpty();
    void CheckIt();
    static bool IsAllTypeDone(const std::vector<wm::Ref<wm::GameObject>>& slots);
    // What in the scene's set-up keeps the rows from being filled; empty when nothing does.
    std::string SceneFault() const;

private:
    wm::Coroutine Checking();
    wm::Coroutine Done();
    wm::Coroutine Hiding();
};
