#pragma once
// Inside the core only: a behaviour's enabled flag or its object's activity changed, so its
// entries in the frame's update lists take its new state.

namespace wm {

class Component;
class GameObject;

namespace UpdateEntries {
void Refresh(const Component* component);
void Refresh(const GameObject* object);
}  // namespace UpdateEntries

}  // namespace wm
