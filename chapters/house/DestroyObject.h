#pragma once
// Removes its object 10 s after it starts.

#include "engine/core/MonoBehaviour.h"

class DestroyObject : public wm::MonoBehaviour {
    WM_COMPONENT(DestroyObject, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);
    void Start() override { Invoke("DestroyIt", 10); }
    void DestroyIt();
};
