#pragma once
// On the in-hand twins of washable items (the pacifier, the feeder, the cups, the plate):
// the first tap-water contact after the object is enabled starts a timed wash, whose
// progress fades the item from dirty to clean; the completion moves the level on. The
// low-memory house's controller washes the pacifier and the feeder when the house's is absent.

#include "engine/core/MonoBehaviour.h"
#include "engine/particles/ParticleCollisionReceiver.h"

namespace led {
class ReferenceManagerLED;
}  // namespace led

class WashObject : public wm::MonoBehaviour, public wm::ParticleCollisionReceiver {
    WM_COMPONENT(WashObject, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;
    void OnEnable() override;
    void OnParticleCollision(wm::GameObject* other) override;
    void PlayWashProgress();
    void PlayWashProgress2();  // the low-memory house's wash

    bool isDone = false;          // this object's wash has completed
    bool isStartWashing = false;  // a contact was taken since the object was last enabled

private:
    void OnProgressUpdate(float progress);
    void OnProgressComplete();
    void OnLowMemoryProgressUpdate(float progress);
    void OnLowMemoryProgressComplete();
    void CompleteLowMemoryPacifier(led::ReferenceManagerLED& lowMemory);
    void CompleteLowMemoryFeeder(led::ReferenceManagerLED& lowMemory);
    static void ShowLowMemoryStepTwo(led::ReferenceManagerLED& lowMemory);
    // Takes the contact when `controller` can start a wash now.
    template <class Controller>
    bool TakeContact(Controller& controller);
};
