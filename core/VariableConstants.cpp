/*
 * Carries out the blackboard's operations: saving wallets, sound and level payouts, switching
 * scene components, showing step text and sending analytics. Wallet and sound setters change the
 * value in memory and the preference together, and the wallet updates then raise
 * onCurrencyChanged. Level payouts are loaded on first access and written back as a whole. Level,
 * mini-game, bonus and shop events build two names each: one goes through LogFBEvent, which
 * depends on Analytics_Ready, the other through SendDesignEvent, which does not look at it.
 */
#include "core/VariableConstants.h"

#include <algorithm>

#include "core/OnlineCheck.h"
#include "core/Plug.h"
#include "core/ServiceCalls.h"
#include "core/StepMessages.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/platform/AnalyticsSdk.h"
#include "engine/prefs/IntArrayPrefs.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Renderer.h"

namespace {
// The initialiser's side effect does the work: it hands Reset to StaticReset. The constant only
// gives that call a place to run.
const bool registered [[maybe_unused]] = wm::StaticReset::Add("VariableConstants", [] { VariableConstants::Reset(); });
}

// Filled during static initialisation of this source file, so an initialiser in another source
// file cannot rely on the list being ready.
const std::vector<std::string> VariableConstants::level_complete_msgs = {
    "That's like a good mom.",
    "You're going to become perfect mom.",
    "You have done a great job!",
    "Being a mom has made you so tired and so happy.",
    "Having children just puts the whole world into perspective.",
    "Motherhood is difficult and rewarding",
    "Being a mother is not about what you gave up to have a child, but what you have gained from having one.",
    "There is no way to be a perfect mother, but a million ways to be a good one.",
    "Being a mother is learning about strengths you did not know you had.",
    "Of all the rights of woman, the greatest is to be a mother.",
    "Mothers are the first teachers of children.",
    "Mothers are the only ones that think nothing is beyond their control when it comes to their children.",
    "Moms are the people who know us the best and love us the most.",
    "No matter, what's your age, you will always need your mom.",
    "Taking care of yourself is part of taking care of your kids.",
    "Becoming a mother makes you realize you can do almost anything.",
    "Being a mother is an attitude, not a biological relation.",
    "Motherhood is a love story with no ending.",
    "I'm a strong woman because a strong woman raised me.",
    "Life does not come with a manual, it comes with a mother.",
    "Children are the anchors of a mother's life.",
    "Everybody wants to save the Earth; nobody wants to help Mom to do the dishes.",
};

// Assigns a fresh record into the same object, so the public references stay bound to it. The
// loaded flag returns to false and isFirstTimeCheck to true, which sends the next reads back to
// the preferences. Saved preferences and onCurrencyChanged are untouched.
void VariableConstants::Reset() { v_ = BlackboardValues{}; }

std::vector<int>& VariableConstants::level_coins_counts() {
    // Read on first use, as the record was read when the blackboard was first touched.
    if (!v_.loaded) {
        v_.loaded = true;
        // The count at this moment is the one used; a later change of all_levels_count does not
        // resize a loaded record.
        v_.level_coins_counts = wm::IntArrayPrefs::GetIntArray(LEVELS_COINS, 0, v_.all_levels_count);
    }
    return v_.level_coins_counts;
}

// Reads the preference once, with 1 as the value when none is saved, and answers from memory
// afterwards.
int VariableConstants::GetSoundValue() {
    if (isFirstTimeCheck) {
        isFirstTimeCheck = false;
        isSoundEnabled = wm::PlayerPrefs::GetInt(Sounds, 1);
    }
    return isSoundEnabled;
}

void VariableConstants::SetSound(int sound) {
    isSoundEnabled = sound;
    // Saving also covers a call made before the first GetSoundValue: that read still goes to the
    // preference and finds this value.
    wm::PlayerPrefs::SetInt(Sounds, sound);
}

bool VariableConstants::IsNetworkAvailable() { return OnlineCheck::isInternetAvailable(); }

// Takes the new total, not an amount to add: with 120 coins, a gain of 30 is UpdateCoins(150). The
// event comes last so that listeners find the new total in place.
void VariableConstants::UpdateCoins(int coins) {
    total_user_coins = coins;
    wm::PlayerPrefs::SetInt(PLAYER_COINS, coins);
    onCurrencyChanged.Raise(0);
}

void VariableConstants::UpdateKeys(int keys) {
    TOTAL_KEYS = keys;
    wm::PlayerPrefs::SetInt(BONUS_KEYS_PREFS, keys);
    // Keys announce themselves with 1 and coins with 0, so a listener can tell which total moved.
    onCurrencyChanged.Raise(1);
}

// Records a level's payout and, on a replay, takes the recorded payout off the balance. With 500
// coins and 100 on record, a payout of 150 leaves 400 and records 150; a payout of 60 leaves 400,
// keeps 100 and sets coinsMultiplyer to 10. A first payout is recorded without touching the
// balance.
void VariableConstants::SaveLevelCoins(int id, int coins) {
    auto& record = level_coins_counts();
    // Ids outside the record are ignored before anything is changed or saved.
    if (id < 0 || id >= static_cast<int>(record.size())) return;
    // A reference into the record, so the assignments below change the array that is saved at the
    // end.
    int& stored = record[id];
    // Zero doubles as "not yet paid", so a level recorded with 0 coins counts as a first payout
    // again next time.
    if (stored == 0) {
        stored = coins;
    } else {
        // A replay pays only what beats the best payout; the balance never goes below 0.
        total_user_coins = std::max(0, total_user_coins - stored);
        // An equal payout takes the else branch. The division there drops the remainder: a record
        // of 45 gives 4.
        if (stored < coins)
            stored = coins;
        else
            coinsMultiplyer = stored / 10;
        wm::PlayerPrefs::SetInt(PLAYER_COINS, total_user_coins);
    }
    wm::IntArrayPrefs::SetIntArray(LEVELS_COINS, record);
}


void VariableConstants::EnableCollider(wm::GameObject* object, bool enabled) {
    // A null object or one without a collider is passed over, so callers need not check first.
    if (auto* collider = object ? object->GetComponent<wm::Collider>() : nullptr) collider->SetEnabled(enabled);
}

void VariableConstants::SetMateraial(wm::GameObject* object, float blend) {
    // Object, renderer and material are each tested; if one is absent, nothing is set.
    if (auto* renderer = object ? object->GetComponent<wm::Renderer>() : nullptr)
        if (auto material = renderer->material()) material->SetFloat("_Blend", blend);
}

void VariableConstants::SetMessage(int step) {
    // When Plug has no StepMessages to give, the step is skipped and not kept for later.
    if (StepMessages* messages = Plug<StepMessages>::Get()) messages->SetMessage(step);
}

// ---- analytics --------------------------------------------------------------------------

std::string VariableConstants::GetCombinedString(const std::vector<std::string>& parts) {
    std::string joined;
    // Nothing is put between the parts: "a" and "b" give "ab", and an empty list gives an empty
    // string.
    for (const auto& p : parts) joined += p;
    return joined;
}

void VariableConstants::SendDesignEvent(const std::string& name) {
    ServiceCalls::DesignEvents(name);
}

void VariableConstants::LogFBEvent(const std::string& name) {
    if (Analytics_Ready) {
        wm::AnalyticsSdk::LogEvent(name, {{"value", std::string("true")}});
        return;
    }
    // Queued before the call below, so the name is already in the list while InitFB runs.
    pendingEvents.push_back(name);
    // Only a counter of exactly 1 asks for initialisation here; at its start value of 0 the name
    // just waits.
    if (FBLoadCounter == 1) ServiceCalls::InitFB();
}

void VariableConstants::LogFBEvent(const std::string& name, const std::string& parameter) {
    if (Analytics_Ready) {
        // The parameter becomes the key of the single entry, so passing "value" yields the same
        // payload as the one-argument overload.
        wm::AnalyticsSdk::LogEvent(name, {{parameter, std::string("true")}});
        return;
    }
    ServiceCalls::InitFB();
}

std::string VariableConstants::LevelEventName(int chapter, int level, int status) {
    // The range test guards the table index; a status outside 0 to 5 yields a name without a
    // suffix.
    const std::string suffix = status >= 0 && status < 6 ? level_status[status] : "";
    // Positions count from 0 and names from 1: chapter 0, level 2, status 0 gives
    // "sl_1_level_3_Start". The qualifier is needed because the parameter level hides the member
    // of the same name.
    return story_level + std::to_string(chapter + 1) + VariableConstants::level + std::to_string(level + 1) + suffix;
}

// Takes its status words from Chapter_status, so chapter 0, level 2, status 2 gives
// "Chapter1:Level_3_Completed", where LevelEventName gives "sl_1_level_3_Pass".
std::string VariableConstants::LevelDesignEventName(int chapter, int level, int status) {
    const std::string suffix = status >= 0 && status < 6 ? Chapter_status[status] : "";
    return "Chapter" + std::to_string(chapter + 1) + ":Level_" + std::to_string(level + 1) + suffix;
}

void VariableConstants::SendFBEvent(int chapter, int level, int status) {
    const std::string name = LevelEventName(chapter, level, status);
    SendDesignEvent(LevelDesignEventName(chapter, level, status));
    // The one-argument overload is used, so the level event is queued if analytics is not ready
    // yet.
    LogFBEvent(name);
}

std::string VariableConstants::MiniGameEventName(const std::string& suffix) {
    return Challenge_ + std::to_string(CURRENT_MINI_GAME + 1) + suffix;
}

std::string VariableConstants::MiniGameDesignEventName(const std::string& suffix) {
    // The story level serves as the chapter number: story level 1 and mini-game 0 with "_Started"
    // give "Chapter2:Challenge1_Started".
    return "Chapter" + std::to_string(CURRENT_STORY_LEVEL + 1) + ":Challenge" + std::to_string(CURRENT_MINI_GAME + 1) +
           suffix;
}

void VariableConstants::MiniGameEvent(const std::string& suffix) {
    LogAnalyticsGameEvent(MiniGameEventName(suffix));
    SendDesignEvent(MiniGameDesignEventName(suffix));
}

void VariableConstants::BonusLevelEvent(const std::string& suffix) {
    const std::string number = std::to_string(CURRENT_BONUS_LEVEL + 1);
    // The two prefixes are separate texts: bonus level 2 is logged as "BonusLevel_3_Started" and
    // sent as the design event "BonuLevel_3_Started".
    LogAnalyticsGameEvent(BonuLevel_ + number + suffix);
    SendDesignEvent("BonuLevel_" + number + suffix);
}

std::string VariableConstants::ShopEventName(int kind, int id, const std::string& suffix) {
    const std::string type = kind >= 0 && kind < 8 ? shopItemTypes[kind] : "";
    // The id goes in as given, with no 1 added: kind 3, id 2 and "_Purchased" give
    // "Shop_Crib_2_Purchased". A kind outside 0 to 7 leaves the type empty, giving
    // "Shop_2_Purchased".
    return "Shop_" + type + std::to_string(id) + suffix;
}

std::string VariableConstants::ShopDesignEventName(int kind, const std::string& suffix) {
    const std::string type = kind >= 0 && kind < 8 ? shopItemTypes[kind] : "";
    // Type and suffix each bring an underscore, so story level 0 and kind 3 give
    // "Chapter1:Crib__Purchased".
    return "Chapter" + std::to_string(CURRENT_STORY_LEVEL + 1) + ":" + type + suffix;
}

void VariableConstants::ShopEvent(int kind, int id, const std::string& suffix) {
    LogFBEvent(ShopEventName(kind, id, suffix));
    SendDesignEvent(ShopDesignEventName(kind, suffix));
}

// The row number is the index, so rows may not be reordered or dropped. Rows 17 to 20 repeat 7 to
// 10, and 21 repeats 20, which keeps those positions filled.
const std::vector<std::array<std::string, 2>> VariableConstants::notification_msgs = {
    {"Come back! The baby is crying ", "Baby is hungry, give him soother and make milk "},  // 0
    {"Jack is getting late from school, come back!", "Motherhood is difficult.. and rewarding "},  // 1
    {"You got a little fire in the kitchen, control it now ", "Smoke is coming out of your kitchen! "},  // 2
    {"Its Cleaning Time", "Its Cleaning Time"},  // 3
    {"Your household items are ending, Go to supermarket now! ", " You are getting out of diapers, come and go to supermarket now "},  // 4
    {"Your baby is not sleeping, give him a bath and change his diaper ", " Its time to give a bath and some vitamins to your baby "},  // 5
    {"Your kid Jack is back from school, help give him clothes ", "Kids have created a mess, come and manage your house "},  // 6
    {"Take your kids to hospital for checkup ", "Come and visit hospital for vaccination of your kids "},  // 7
    {"Its time to arrange items ", "Its time to arrange items "},  // 8
    {"You have unlocked a new puppy, come and feed him ", "Come back now and have a beautiful puppy in your house "},  // 9
    {"Its getting late, change diaper and put your baby in crib for sleep ", "Its baby sleep time, change his diaper and give him blanket "},  // 10
    {"Hurry up! Baby needs your attention. It’s his stretching time ", "Hurry up! Baby needs your attention. It’s his stretching time "},  // 11
    {"Do complete your cleaning chores quickly. Aunt is about to arrive ", "Do complete your cleaning chores quickly. Aunt is about to arrive "},  // 12
    {"Your grocery has finished. Do visit the supermarket instantly ", "Your grocery has finished. Do visit the supermarket instantly "},  // 13
    {"Take the baby to the hospital urgently. His rash is increasing rapidly ", "Take the baby to the hospital urgently. His rash is increasing rapidly "},  // 14
    {"You are getting late. Prepare Jack’s favorite dish before his arrival ", "You are getting late. Prepare Jack’s favorite dish before his arrival "},  // 15
    {"You have very little time for packing. Go and organize Jack's picnic bag ", "You have very little time for packing. Go and organize Jack's picnic bag "},  // 16
    {"Take your kids to hospital for checkup ", "Come and visit hospital for vaccination of your kids "},  // 17
    {"Its time to arrange items ", "Its time to arrange items "},  // 18
    {"You have unlocked a new puppy, come and feed him ", "Come back now and have a beautiful puppy in your house "},  // 19
    {"Its getting late, change diaper and put your baby in crib for sleep ", "Its baby sleep time, change his diaper and give him blanket "},  // 20
    {"Its getting late, change diaper and put your baby in crib for sleep ", "Its baby sleep time, change his diaper and give him blanket "},  // 21
};
