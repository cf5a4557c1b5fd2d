#pragma once
// Shows the chosen crib among its object's children (the variants in crib order, then one
// last child that always shows); the store sets the choice when a crib is equipped.

#include "engine/core/MonoBehaviour.h"

class CribTextureHandler : public wm::MonoBehaviour {
    WM_COMPONENT(CribTextureHandler, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);

    static inline int CribId = 0;

    void OnEnable() override { SetupCrib(); }
    void SetupCrib();
    void HideALl();
};
