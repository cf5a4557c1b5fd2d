/*
 * Drives all its sound fields from one table, so that visiting them and building the bulk list
 * cannot drift apart. Awake copies the flagged references into AllSound, and the bulk methods then
 * walk that list. They use two independent controls, volume and the mute flag, so undoing one does
 * not undo the other.
 */
#include "minigames/throw/SoundManager.h"

namespace ThrowGame {

WM_REGISTER_COMPONENT(SoundManager)

namespace {

// One row per sound: the name the visitor sees, the member that holds the source, and whether the
// bulk methods reach it.
struct Entry {
    const char* name;
    // A pointer to member, not to an object, which lets a constexpr table serve whichever instance
    // applies it with this->*.
    SoundManager::Source SoundManager::*source;
    bool inAllSound;
};

// Declaration order; the pick-up, gift and purchase sounds stay out of the mute list.
constexpr Entry kSources[] = {
    {"wallBreak", &SoundManager::wallBreak, true}, {"glassBreak", &SoundManager::glassBreak, true},
    {"bodyHit", &SoundManager::bodyHit, true}, {"doorBreak", &SoundManager::doorBreak, true},
    {"hit", &SoundManager::hit, true}, {"hit2", &SoundManager::hit2, true}, {"hit3", &SoundManager::hit3, true},
    {"head", &SoundManager::head, true}, {"headShotVoice", &SoundManager::headShotVoice, true},
    {"objectFall", &SoundManager::objectFall, true}, {"tootaHua", &SoundManager::tootaHua, true},
    {"rockBreak", &SoundManager::rockBreak, true}, {"mudBreak", &SoundManager::mudBreak, true},
    {"HammerThrow", &SoundManager::HammerThrow, true}, {"collectHammer", &SoundManager::collectHammer, false},
    {"pullHammerBack", &SoundManager::pullHammerBack, true}, {"maleScream", &SoundManager::maleScream, true},
    {"femaleScream", &SoundManager::femaleScream, true},
    {"monsterBossScream", &SoundManager::monsterBossScream, true},
    {"levelCompleteEffect", &SoundManager::levelCompleteEffect, true},
    {"upgradeSound", &SoundManager::upgradeSound, true}, {"cantDoEffect", &SoundManager::cantDoEffect, true},
    {"buyFeature", &SoundManager::buyFeature, false}, {"clickSound", &SoundManager::clickSound, true},
    {"coinCollect", &SoundManager::coinCollect, true}, {"paperCash", &SoundManager::paperCash, true},
    {"giftUnlock", &SoundManager::giftUnlock, false}, {"walkSound", &SoundManager::walkSound, true},
    {"armourHit", &SoundManager::armourHit, true}, {"armourBreak", &SoundManager::armourBreak, true},
    {"gameOver", &SoundManager::gameOver, true}, {"jump", &SoundManager::jump, true},
    {"land", &SoundManager::land, true}, {"blip", &SoundManager::blip, true}, {"pain1", &SoundManager::pain1, true},
    {"pain2", &SoundManager::pain2, true}, {"pain3", &SoundManager::pain3, true},
    {"pain4", &SoundManager::pain4, true}, {"femalePain", &SoundManager::femalePain, true},
};

}  // namespace

void SoundManager::BindMethods(wm::MethodTable& t) {
    t.Add("StopSound", &SoundManager::StopSound);
    t.Add("MuteAll", &SoundManager::MuteAll);
    t.Add("UnMuteAll", &SoundManager::UnMuteAll);
    t.Add("OnAllSound", &SoundManager::OnAllSound);
}

void SoundManager::visit(wm::FieldVisitor& v) {
    // A source declared in the class but left out of the table would be neither visited nor put in
    // AllSound.
    for (const Entry& entry : kSources) v.field(entry.name, this->*entry.source);
}

// Copies the references as they stand now, so the fields must be filled before this runs; a source
// assigned later is not picked up. Unset ones are copied too, which is why the loops below test
// each entry. Of the 39 rows, 36 go in.
void SoundManager::Awake() {
    AllSound.clear();
    for (const Entry& entry : kSources)
        if (entry.inAllSound) AllSound.push_back(this->*entry.source);
}

// Silences by volume and does not halt playback. OnAllSound brings the volume back; UnMuteAll does
// not.
void SoundManager::StopSound() {
    for (auto& source : AllSound)
        if (source) source->volume = 0;
}

// Sets only the mute flag, so each source keeps its volume for UnMuteAll to reveal.
void SoundManager::MuteAll() {
    for (auto& source : AllSound)
        if (source) source->mute = true;
}

void SoundManager::UnMuteAll() {
    for (auto& source : AllSound)
        if (source) source->mute = false;
}

// Ends whatever is playing, then leaves each source enabled at full volume and ready for its next
// Play. The mute flag is not touched, so a muted source stays muted.
void SoundManager::OnAllSound() {
    for (auto& source : AllSound) {
        if (!source) continue;
        source->Stop();
        source->SetEnabled(true);
        source->volume = 1;
    }
}

// Static, so a caller can pass its own reference, set or not, without holding the manager.
void SoundManager::Play(const Source& source) {
    if (source) source->Play();
}

}  // namespace ThrowGame
