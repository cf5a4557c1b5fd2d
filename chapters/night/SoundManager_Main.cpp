#include "chapters/night/SoundManager_Main.h"

WM_REGISTER_COMPONENT(SoundManager_Main)

void SoundManager_Main::visit(wm::FieldVisitor& v) {
    SlotSounds::visit(v);
}
