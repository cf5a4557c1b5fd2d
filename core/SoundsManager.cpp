#include "core/SoundsManager.h"

#include "core/VariableConstants.h"

WM_REGISTER_COMPONENT(SoundsManager)

void SoundsManager::visit(wm::FieldVisitor& v) {
    v.field("bgSound", bgSound);
    v.field("babyCrySound", babyCrySound);
    v.field("babyHappySound", babyHappySound);
    v.field("babyMilkingSound", babyMilkingSound);
    v.field("levelCompleteSound", levelCompleteSound);
    v.field("poopSound", poopSound);
    v.field("fartSound", fartSound);
    v.field("wmSound", wmSound);
    v.field("playerPositionSource", playerPositionSource);
    v.field("game_end_sound", game_end_sound);
    v.field("isMuted", isMuted);
}

void SoundsManager::PlayBGSound() {
    if (!bgSound || bgSound->isPlaying()) return;
    bgSound->volume = VariableConstants::current_bg_sound_volume;
    bgSound->Play();
}

void SoundsManager::PlayLevelCompleteSound() {
    if (levelCompleteSound) levelCompleteSound->Play();
}

void SoundsManager::PlayWMSound() {
    if (wmSound) wmSound->Play();
}

void SoundsManager::SetValume(bool val) {
    for (auto* source : {bgSound.get(), babyCrySound.get(), babyHappySound.get(), babyMilkingSound.get(),
                         levelCompleteSound.get(), poopSound.get(), fartSound.get(), wmSound.get(),
                         playerPositionSource.get()}) {
        if (!source) continue;
        source->mute = isMuted;
        if (isMuted) continue;
        if (val && source->isPlaying())
            source->Pause();
        else if (!val && source->isPaused())
            source->UnPause();
    }
}

void SoundsManager::PlaySoundAtPlayerPosition(std::shared_ptr<const wm::AudioClip> clip, float volume, bool isLoop) {
    if (!playerPositionSource) return;
    playerPositionSource->Stop();
    playerPositionSource->mute = isMuted;
    playerPositionSource->loop = isLoop;
    if (isLoop) {
        playerPositionSource->clip = std::move(clip);
        playerPositionSource->volume = volume;
        playerPositionSource->Play();
    } else {
        playerPositionSource->PlayOneShot(std::move(clip), volume);
    }
}

void SoundsManager::StopPlayerPositionSound() {
    if (playerPositionSource) playerPositionSource->Stop();
}
