#pragma once
// The throw game's sounds: one source per sound, played by whoever needs it, and the list
// of most of them that the scene's buttons mute or silence at once.

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "minigames/throw/Singleten.h"

namespace ThrowGame {

class SoundManager : public Singleten<SoundManager> {
    WM_COMPONENT_NAMED(SoundManager, Singleten<SoundManager>, "ThrowGame.SoundManager")
public:
    using Source = wm::Ref<wm::AudioSource>;
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    Source wallBreak, glassBreak, bodyHit, doorBreak, hit, hit2, hit3, head, headShotVoice, objectFall;
    Source tootaHua, rockBreak, mudBreak, HammerThrow, collectHammer, pullHammerBack, maleScream;
    Source femaleScream, monsterBossScream, levelCompleteEffect, upgradeSound, cantDoEffect, buyFeature;
    Source clickSound, coinCollect, paperCash, giftUnlock, walkSound, armourHit, armourBreak, gameOver;
    Source jump, land, blip, pain1, pain2, pain3, pain4, femalePain;
    std::vector<Source> AllSound;

    void Awake() override;
    void StopSound();
    void MuteAll();
    void UnMuteAll();
    void OnAllSound();

    // Plays a source that the scene may have left unset.
    static void Play(const Source& source);
};

}  // namespace ThrowGame
