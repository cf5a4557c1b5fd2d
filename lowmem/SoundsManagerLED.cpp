#include "lowmem/SoundsManagerLED.h"

WM_REGISTER_COMPONENT(SoundsManagerLED)

void SoundsManagerLED::BindMethods(wm::MethodTable& t) {
    t.Add("StopGameOverSound", &SoundsManagerLED::StopGameOverSound);
    t.Add("playsound", &SoundsManagerLED::playsound);
}

void SoundsManagerLED::visit(wm::FieldVisitor& v) {
    v.field("babyCrySound", babyCrySound);
    v.field("babyHappySound", babyHappySound);
    v.field("babyMilkingSound", babyMilkingSound);
    v.field("waterWashSound2", waterWashSound2);
    v.field("gameOver", gameOver);
    v.field("crySound", crySound);
    v.field("isMuted", isMuted);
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

void SoundsManagerLED::SetValume(bool val) {
    for (const Source* s : {&babyCrySound, &babyMilkingSound, &babyHappySound, &waterWashSound2})
        Mute(*s, isMuted || val);
    if (isMuted) {
        Mute(gameOver, true);
        return;
    }
    Invoke("StopGameOverSound", 1);
}

void SoundsManagerLED::StopAllSounds() {
    Invoke("StopGameOverSound", 1);
    for (const Source* s : {&babyCrySound, &babyMilkingSound, &babyHappySound, &waterWashSound2}) StopSource(*s);
    Invoke("playsound", 1);
}

void SoundsManagerLED::PlaySoundAtPlayerPosition(Clip sclip, float svolume, bool isLoop) {
    PlayOnPlayerSource(gameOver, std::move(sclip), svolume, isLoop);
}
