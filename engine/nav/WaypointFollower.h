#pragma once
// Walks its object along a path of waypoints (the children of `path`, in child order) at
// `speed` units a second, turning it about the vertical towards the point ahead. It can be
// paused and resumed, given another path, and rests on the last point.

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace wm {

class WaypointFollower : public MonoBehaviour {
    WM_COMPONENT(WaypointFollower, MonoBehaviour)
public:
    static void BindMethods(MethodTable& t);
    void visit(FieldVisitor& v) override;

    Ref<Transform> path;
    float speed = 2;
    float turnSpeed = 5;  // how fast it turns to the point ahead (blend factor per second)
    bool faceAhead = true;
    bool paused = false;
    int next = 0;  // the waypoint it walks to

    // Starts `newPath` from its first point; null leaves it with nowhere to go.
    void SetPath(Transform* newPath);
    void Pause() { paused = true; }
    void Resume() { paused = false; }
    bool Finished() const;
    bool Walking() const { return !paused && !Finished(); }

    void Update() override;
};

}  // namespace wm
