#pragma once
// What every usable object does when the player taps use on it: its own chore step.

class IPickable {
public:
    virtual ~IPickable() = default;
    virtual void PickUpItem() = 0;
};
