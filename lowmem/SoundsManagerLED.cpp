#include "lowmem/SoundsManagerLED.h"

WM_REGISTER_COMPONENT(SoundsManagerLED)

void SoundsManagerLED::visit(wm::FieldVisitor& v) {
    v.field("babyCrySound", babyCrySound);
    v.field("babyHappySound", babyHappySound);
    v.field("babyMilkingSound", babyMilkingSound);
    v.field("waterWashSound2", waterWashSound2);
    v.field("crySound", crySound);
    v.field("pickup_clip", pickup_clip);
}

void SoundsManagerLED::PlayBabyCrySound() {
    if (!babyCrySound) return;
    babyCrySound->clip = crySound;
    babyCrySound->Stop();
    babyCrySound->loop = true;
    babyCrySound->Play();
}

void SoundsManagerLED::PlayBabyHappySound() {
    if (babyHappySound) babyHappySound->Play();
}

void SoundsManagerLED::PlayBabyMilkingSound() {
    if (babyMilkingSound) babyMilkingSound->Play();
}
