#pragma once
// Puts an object back to a snapshot's position and scale; the rotation is the caller's.

#include "core/Trans2.h"

class TransformExtention {
public:
    static void LoadTrans(wm::Transform& t, const Trans2& snapshot) {
        t.SetPosition(snapshot.position);
        t.SetLocalScale(snapshot.localScale);
    }
};
