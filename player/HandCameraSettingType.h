#pragma once
// The hands-camera presets by chore; the value indexes HandCameraSettings' array.

enum class HandCameraSettingType {
    Default = 0,
    HandWash = 1,
    Shampoo = 2,
    BabyPickup = 3,
    PlateSoap = 4,
    MilkPouring = 5,
    Powdering = 6,
    Drops = 7,
    Feeding = 8,
    FloorCleaning = 9,
    DogFood = 10,
    ItemThrow = 11,
};
