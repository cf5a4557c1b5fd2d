#pragma once
// The short "placed" notice where no placement can be played: it grows in, stays 2 s and
// shrinks away.

#include "engine/core/MonoBehaviour.h"

class ItemPlacedPopup : public wm::MonoBehaviour {
    WM_COMPONENT(ItemPlacedPopup, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);

    void Play();
    void Hide();

private:
    void ShrinkAway();
};
