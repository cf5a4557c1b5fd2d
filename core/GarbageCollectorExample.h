#pragma once
// Switches the engine's garbage collector on and runs a collection; it is never switched off.

class GarbageCollectorExample {
public:
    static void EnableGC();
    static void DisableGC() {}
    static void LogMode();
    static void ListenForGCModeChange();
};
