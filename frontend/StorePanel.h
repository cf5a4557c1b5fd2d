#pragma once
// The store panel, as far as the game core calls it: saving the store list and preparing
// the mystery-box preview.

#include "core/Singleton.h"

class StorePanel : public Singleton<StorePanel> {
    WM_COMPONENT(StorePanel, Singleton<StorePanel>)
public:
    int saves = 0, previews = 0;

    void SaveData() { ++saves; }
    void CalculateItemsData() { ++previews; }
};
