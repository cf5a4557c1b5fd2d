/*
 * Starts a level of the stand-alone house by its type. The verb waits for the menu to open, then
 * either taps the button that plays the type or sets the level up directly, and both ways end by
 * waiting for the intro dialog. The waits run game frames through the driver, so objects can
 * change or vanish during them. Each wait has its own limit of kIntroSeconds, and running out of
 * it fails the verb.
 */
#include "app/LevelSelectVerbs.h"

#include <charconv>
#include <string>

#include "app/ScriptDriver.h"
#include "chapters/house/LevelItem.h"
#include "chapters/house/ReferenceManager.h"
#include "core/LevelManager.h"
#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace wm {

namespace {

using Json = ScriptDriver::Json;

// Accepts plain decimal digits only, from 0 to kLastType.
int NeedType(const std::string& text) {
    int type = -1;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), type);
    // The end check refuses trailing text: for "12x" the parse succeeds with 12 but stops at the
    // x. Empty text fails through ec.
    if (ec != std::errc() || end != text.data() + text.size() || type < 0 || type > LevelSelectVerbs::kLastType)
        throw ScriptError("TYPE must be a level type from 0 to " + std::to_string(LevelSelectVerbs::kLastType));
    return type;
}

ReferenceManager& NeedStandAloneHouse() {
    auto* house = ReferenceManager::Instance();
    // The presence of a StoreManager is taken as the sign that the house is not running on its
    // own.
    if (!house || StoreManager::Instance())
        throw ScriptError("level-select needs the house run on its own (--scene House, before the home scene)");
    return *house;
}

// The unlocked button below the chapter's last story level that plays `type`, or null.
LevelItem* ButtonFor(const ReferenceManager& house, int type) {
    auto* levels = house.levelManager ? house.levelManager->GetComponent<LevelManager>() : nullptr;
    if (!levels) return nullptr;
    for (LevelItem* item : World::FindObjectsOfType<LevelItem>(true)) {
        const int n = item->levelNo;
        // levelNo indexes levelSelectiveIds below, so it must be checked against the list's size
        // as well as against maxLevelNo.
        if (n < 0 || n >= house.maxLevelNo || n >= static_cast<int>(levels->levelSelectiveIds.size()) ||
            item->Locked())
            continue;
        // Several buttons may play the same type; the first one found wins.
        if (levels->levelSelectiveIds[static_cast<size_t>(n)].id == type) return item;
    }
    return nullptr;
}

bool IntroShows(const ReferenceManager& house) { return house.mgsDialog && house.mgsDialog->activeInHierarchy(); }

void LevelSelect(ScriptDriver& d, const ScriptLine& line, Json& answer) {
    ScriptDriver::NeedArgs(line, 1, 1, "level-select TYPE");
    const int type = NeedType(line.arg(0));
    ReferenceManager& house = NeedStandAloneHouse();
    answer["type"] = type;
    // A player picks a level once the house's own menu has opened, every level unlocked; a
    // level set up before that would be taken over by the opening.
    if (!d.RunUntil([&house] { return house.MaxCompletedLevel == ReferenceManager::kStandAloneLevels; },
                    LevelSelectVerbs::kIntroSeconds))
        throw ScriptError("the house's level menu did not open");
    if (LevelItem* button = ButtonFor(house, type)) {
        // The menu shows itself a moment after the house starts.
        const int id = button->levelNo;
        // Held through a Ref and tested before each use in the wait, because the frames run there
        // could destroy the button.
        const Ref<GameObject> object(button->gameObject());
        if (!d.RunUntil([object] { return object && object->activeInHierarchy(); }, LevelSelectVerbs::kIntroSeconds))
            throw ScriptError("the house's level menu is not showing");
        // Goes through the driver's own tap verb, so the press takes the same road as a scripted
        // one. The quotes keep a path with spaces as one argument, and a failed tap becomes this
        // verb's error.
        const Json tap = d.Execute("tap \"" + object->path() + "\"");
        if (!tap.value("ok", false)) throw ScriptError(tap.value("error", "the level's button could not be tapped"));
        answer["id"] = id;
    } else {
        VariableConstants::current_level_id = 0;  // below the last story level: no chapter-finished screen
        house.InitLevel(type, false);
        // No button was used, so there is no id to report.
        answer["id"] = nullptr;
        answer["direct"] = true;
    }
    if (!d.RunUntil([&house] { return IntroShows(house); }, LevelSelectVerbs::kIntroSeconds))
        throw ScriptError("the intro of level type " + std::to_string(type) + " did not show");
}

}  // namespace

// The handler keeps a reference to the driver, which must therefore outlive it.
void LevelSelectVerbs::Register(ScriptDriver& d) {
    d.Add("level-select", [&d](const ScriptLine& line, Json& answer) { LevelSelect(d, line, answer); });
}

}  // namespace wm
