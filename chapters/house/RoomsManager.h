#pragma once
// Knows the renovated rooms, loads their scenes additively one after another, and switches
// the house's baked lighting between day (0) and night through a static event.

#include <string>
#include <vector>

#include "chapters/house/RoomData.h"
#include "core/Singleton.h"
#include "engine/core/Event.h"

class RoomsManager : public Singleton<RoomsManager> {
    WM_COMPONENT(RoomsManager, Singleton<RoomsManager>)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;
    void OnEnable() override;

    void SetupRooms();
    void LoadNewKidsRoom() { LoadRoom(0); }
    void LoadNewBabyRoom() { LoadRoom(1); }
    void LoadNewKitchenRoom() { LoadRoom(2); }
    void LoadSceneAdditively(const std::string& sceneName);
    void ShowDay();
    void ShowNight();
    void ChangeLight(int id);
#ifndef NDEBUG
    // 100 keys and 1000 coins, saved: a tester's shortcut that no release build carries.
    void getKeys();
#endif

    std::vector<RoomData> roomsData;
    std::vector<std::string> sceneNames;
    static inline wm::Event<int> onLightChange;  // 0 day, any other value night

private:
    void LoadRoom(int index);
};
