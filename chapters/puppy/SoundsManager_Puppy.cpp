#include "chapters/puppy/SoundsManager_Puppy.h"

WM_REGISTER_COMPONENT(SoundsManager_Puppy)

void SoundsManager_Puppy::BindMethods(wm::MethodTable& t) {
    t.Add("StopGameOverSound", &SoundsManager_Puppy::StopGameOverSound);
    t.Add("PlayFpsSound", &SoundsManager_Puppy::PlayFpsSound);
}

void SoundsManager_Puppy::visit(wm::FieldVisitor& v) {
    v.field("levelCompleteSound", levelCompleteSound);
    v.field("bgSound", bgSound);
    v.field("gameOver", gameOver);
    v.field("dogAudioSource", dogAudioSource);
    v.field("dogAudioSource2", dogAudioSource2);
    v.field("mAudioSource", mAudioSource);
    v.field("aSource", aSource);
    v.field("isMuted", isMuted);
}

void SoundsManager_Puppy::SetValume(bool val) {
    if (isMuted) {
        for (const Source* s : {&bgSound, &levelCompleteSound, &gameOver, &mAudioSource, &dogAudioSource,
                                &dogAudioSource2, &aSource})
            Mute(*s, true);
        return;
    }
    for (const Source* s : {&bgSound, &levelCompleteSound, &dogAudioSource, &dogAudioSource2}) Keep(*s, val);
    Invoke("StopGameOverSound", 1);
    Mute(mAudioSource, val);
    Mute(aSource, val);
}

void SoundsManager_Puppy::StopAllSounds() {
    Invoke("StopGameOverSound", 1);
    StopSource(mAudioSource);
    StopPreviousSound();
    StopSource(levelCompleteSound);
    Invoke("PlayFpsSound", 1);
    StopPreviousSound();
}

void SoundsManager_Puppy::PlaySoundAtPlayerPosition(Clip clip, float volume) {
    if (!gameOver) return;
    gameOver->mute = isMuted;
    if (clip) gameOver->PlayOneShot(std::move(clip), volume);
}
