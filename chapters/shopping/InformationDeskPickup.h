#pragma once
// The woman at the supermarket's information desk: after the desk chat she walks on her agent
// to the TV sets, checking every frame whether she has arrived, and opens them to the choice.

#include "chapters/hospital/HospitalWalker.h"
#include "chapters/hospital/TwoPoses.h"
#include "chapters/shopping/ShopingPickup.h"
#include "engine/nav/NavMeshAgent.h"

namespace wm {
class Transform;
}

class InformationDeskPickup : public ShopingPickup, public TwoPoses {
    WM_COMPONENT(InformationDeskPickup, ShopingPickup)
public:
    static constexpr float kStopWalk = 0.5f;  // her walk settles after she arrives

    InformationDeskPickup() { id = 29; }
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    wm::Ref<wm::Transform> target1;
    wm::Ref<wm::NavMeshAgent> agent;
    bool isNavmeshEnabled = false;

    wm::NavMeshAgent* GetNavAgent();
    // Arrived: no path pending, within the stopping distance (its edge counts), and no path or standing still.
    static bool PathComplete(HospitalWalker::AgentReading a);
    bool PathComplete() const;
    void StopWalkanim();
    void PlaceAt(int pose) const;

protected:
    bool Use(ReferenceManager_Shoping& c) override;

private:
    void Arrive(ReferenceManager_Shoping& c);
    void OpenTheTvSets(ReferenceManager_Shoping& c) const;
};
