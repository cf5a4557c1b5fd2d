// The house sound singleton's fields and the methods scenes and delayed calls reach by name.

#include "core/SoundsManager.h"

#include "core/AudioSourceHandlerAfterAd.h"

WM_REGISTER_COMPONENT(SoundsManager)

void SoundsManager::BindMethods(wm::MethodTable& t) {
    // Scenes and delayed calls look these strings up, so a method renamed in C++ must keep its
    // string. SetValume, PauseAllSounds, PlayAllSounds and StopAllSounds are bound in
    // SoundSingleton's own BindMethods, and players that take several arguments, such as
    // PlayFireSound(bool, int), have no entry in this table.
    t.Add("PlayBusSound", &SoundsManager::PlayBusSound);
    t.Add("PlayToasterStartSound", &SoundsManager::PlayToasterStartSound);
    t.Add("PlayToasterStopSound", &SoundsManager::PlayToasterStopSound);
    t.Add("PlayWMSound", &SoundsManager::PlayWMSound);
    t.Add("PlayOvenSound", &SoundsManager::PlayOvenSound);
    t.Add("PlayCofeeMakingSound", &SoundsManager::PlayCofeeMakingSound);
    t.Add("PlayBabyHappySound", &SoundsManager::PlayBabyHappySound);
    t.Add("PlayFartSound", &SoundsManager::PlayFartSound);
    t.Add("PlayPoopSound", &SoundsManager::PlayPoopSound);
    t.Add("PlayWaterWashSound1", &SoundsManager::PlayWaterWashSound1);
    t.Add("PlayWaterWashSound2", &SoundsManager::PlayWaterWashSound2);
    t.Add("PlayWaterWashSound3", &SoundsManager::PlayWaterWashSound3);
    t.Add("PlayToiletFlushSound", &SoundsManager::PlayToiletFlushSound);
    t.Add("PlayBabyMilkingSound", &SoundsManager::PlayBabyMilkingSound);
    t.Add("PlayMilkPouringSound", &SoundsManager::PlayMilkPouringSound);
    t.Add("StopMilkPouringSound", &SoundsManager::StopMilkPouringSound);
    t.Add("playsound", &SoundsManager::playsound);
    t.Add("StopGameOverSound", &SoundsManager::StopGameOverSound);
    // One letter apart from PlayGameOverSound further down, and a separate method: a slip in the
    // string reaches the other one.
    t.Add("PlayGameOversSound", &SoundsManager::PlayGameOversSound);
    t.Add("PlayPramSound", &SoundsManager::PlayPramSound);
    t.Add("StopPramSound", &SoundsManager::StopPramSound);
    t.Add("StopMSound", &SoundsManager::StopMSound);
    t.Add("StopPreviousSound", &SoundsManager::StopPreviousSound);
    t.Add("PlayBGSound", &SoundsManager::PlayBGSound);
    t.Add("PlayClockSound", &SoundsManager::PlayClockSound);
    t.Add("StopClockSound", &SoundsManager::StopClockSound);
    t.Add("PlayLevelCompleteSound", &SoundsManager::PlayLevelCompleteSound);
    t.Add("PlayGameOverSound", &SoundsManager::PlayGameOverSound);
    t.Add("PlayBabyCrySound", &SoundsManager::PlayBabyCrySound);
    // PlayClickSound is overloaded, so its bare address would be ambiguous to Add; the lambda
    // picks the version without a clip and ignores the argument. The cast is unchecked and relies
    // on the component being a SoundsManager.
    t.AddRaw("PlayClickSound", [](wm::Component* c, const wm::Arg&) {
        static_cast<SoundsManager*>(c)->PlayClickSound();
        return true;
    });
    t.Add("PlayClickSound2", &SoundsManager::PlayClickSound2);
    t.Add("PlayErrorSound", &SoundsManager::PlayErrorSound);
    t.Add("PlayErrorSound2", &SoundsManager::PlayErrorSound2);
    t.Add("ResetSoundsAfterAd", &SoundsManager::ResetSoundsAfterAd);
    t.Add("SetupValidate", &SoundsManager::SetupValidate);
}

void SoundsManager::visit(wm::FieldVisitor& v) {
    // Sources come first, up to mAudioSource. The string is the name the visitor gets, odd
    // spellings such as cofeeMachinSound included, so changing one alone would part the field from
    // data stored under the old name.
    v.field("levelCompleteSound", levelCompleteSound);
    v.field("babyHappySound", babyHappySound);
    v.field("babyMilkingSound", babyMilkingSound);
    v.field("toiletFlushSound", toiletFlushSound);
    v.field("waterWashSound1", waterWashSound1);
    v.field("waterWashSound2", waterWashSound2);
    v.field("waterWashSound3", waterWashSound3);
    v.field("poopSound", poopSound);
    v.field("babyHappySound2", babyHappySound2);
    v.field("fartSound", fartSound);
    v.field("babyCrySound", babyCrySound);
    v.field("bgSound", bgSound);
    v.field("milkpouringSound", milkpouringSound);
    v.field("milkpouringSound2", milkpouringSound2);
    v.field("gameOver", gameOver);
    v.field("footsSound", footsSound);
    v.field("ovenSound", ovenSound);
    v.field("cofeeMachinSound", cofeeMachinSound);
    v.field("wmSound", wmSound);
    v.field("toaster_start_sound", toaster_start_sound);
    v.field("toaster_stop_sound", toaster_stop_sound);
    v.field("bus_sound", bus_sound);
    v.field("fire_sound_1", fire_sound_1);
    v.field("fire_sound_2", fire_sound_2);
    v.field("fire_sound_3", fire_sound_3);
    v.field("brush_audioSource", brush_audioSource);
    v.field("mAudioSource", mAudioSource);

    // From here to cribSound the fields are clips, though some names read like sources:
    // gameOverSound is a clip while gameOver is a source, and crySound is a clip while
    // babyCrySound is a source.
    v.field("clockTickSound", clockTickSound);
    v.field("gameOverSound", gameOverSound);
    v.field("gameCompleteSound", gameCompleteSound);
    v.field("errorSound", errorSound);
    v.field("kid_hi_sound", kid_hi_sound);
    v.field("baby_cerilac_eating_sound", baby_cerilac_eating_sound);
    v.field("mom_eating_sound", mom_eating_sound);
    v.field("mom_after_poop_sound", mom_after_poop_sound);
    v.field("kid_thank_u_mom", kid_thank_u_mom);
    v.field("kid_bye_mom", kid_bye_mom);
    v.field("pickup_clip", pickup_clip);
    v.field("kid_standing_hi_mod", kid_standing_hi_mod);
    v.field("oven_end_sound", oven_end_sound);
    v.field("click_sound_1", click_sound_1);
    v.field("click_sound_2", click_sound_2);
    v.field("click_sound_3", click_sound_3);
    v.field("food_sound", food_sound);
    v.field("game_end_sound", game_end_sound);
    v.field("game_over_clip", game_over_clip);
    v.field("pee_clean_sound", pee_clean_sound);
    v.field("pee_sound", pee_sound);
    v.field("bus_horn_clip", bus_horn_clip);
    v.field("baby_pram_sound", baby_pram_sound);
    v.field("fire_estinguisher_sound", fire_estinguisher_sound);
    v.field("dish_put_sound", dish_put_sound);
    v.field("dish_wash_sound", dish_wash_sound);
    v.field("crySound", crySound);
    v.field("happySound", happySound);
    v.field("baby_crawling_sound", baby_crawling_sound);
    v.field("vitamin_drops_sound", vitamin_drops_sound);
    v.field("brushing_sound", brushing_sound);
    v.field("grain_pour_sound", grain_pour_sound);
    v.field("cribSound", cribSound);

    v.field("aSource", aSource);
    // The lists are visited without the RequireAtLeast check that SlotSounds::visit makes, so no
    // minimum length is promised and an index must be checked against the size.
    v.field("baby_phone_sounds", baby_phone_sounds);
    v.field("new_sounds", new_sounds);
    v.field("new_audio_sources", new_audio_sources);
    v.field("auidioSourcesState", auidioSourcesState);
    // The flag is declared in SoundSingleton, which has no visit of its own, so it is visited
    // here; ApplySoundSetting overwrites it later.
    v.field("isMuted", isMuted);
    v.field("isvalide", isvalide);
    v.field("btn_use", btn_use);
}

// A scene loaded with the edit-time flag still set gets its pause keepers as the editor would.
void SoundsManager::OnAwake() {
    // Singleton::Awake calls this after registering the instance, and also on a duplicate it has
    // just asked to destroy, so work added here must not assume it runs on the registered one.
    if (isvalide) SetupValidate();
}

// Being static, this cannot see isMuted: the source plays with the mute, volume and clip it
// already holds, so muting has to be set on the source itself. An unset source is skipped.
void SoundsManager::PlaySource(const Source& s) {
    if (s) s->Play();
}
