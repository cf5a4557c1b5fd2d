#pragma once
// On the in-hand twins of washable items (the pacifier, the feeder, the cups, the plate):
// the first tap-water contact after the object is enabled starts a timed wash, whose
// progress fades the item from dirty to clean; the completion moves the level on.

#include "engine/core/MonoBehaviour.h"
#include "engine/particles/ParticleCollisionReceiver.h"

class WashObject : public wm::MonoBehaviour, public wm::ParticleCollisionReceiver {
    WM_COMPONENT(WashObject, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;
    void OnEnable() override;
    void OnParticleCollision(wm::GameObject* other) override;
    void PlayWashProgress();

    bool isDone = false;          // this object's wash has completed
    bool isStartWashing = false;  // a contact was taken since the object was last enabled

private:
    void OnProgressUpdate(float progress);
    void OnProgressComplete();
};
