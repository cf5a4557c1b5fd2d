// The low-memory house's level cycle: the saved place in `levelids`, each level's text and
// countdown, completion into the "Level Completed" dialog with an interstitial, and the
// following level of the cycle behind the game manager's fade.

#include <string>

#include "chapters/house/MsgArray.h"
#include "core/AdService.h"
#include "core/LevelManager.h"
#include "core/Plug.h"
#include "core/SetShown.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "lowmem/CountDownTimerLED.h"
#include "lowmem/MsgArrayLED.h"
#include "lowmem/ReferenceManagerLED.h"
#include "lowmem/StoreManagerLED.h"

namespace led {

using VC = VariableConstants;

namespace {
// The failure methods keep their own copy of this number; the two must agree for exit and home to
// lead to the same scene.
constexpr int kMenuScene = 9;
constexpr float kChatingDelay = 0.3f;  // the texts are in place by then
// SetupFindToy uses its own constant for the same index. Change both together, or the text names
// one toy while another is enlarged.
constexpr int kRequiredToyId = 2;      // the find-the-toy level always asks for the yellow ball

// Null for a missing holder as well as a missing component, so callers need only one test.
LevelManager* Levels(const wm::Ref<wm::GameObject>& holder) {
    return holder ? holder->GetComponent<LevelManager>() : nullptr;
}
}  // namespace

// ShowChating and OnLevelComplete are started through Invoke by these names.
void ReferenceManagerLED::BindFlowMethods(wm::MethodTable& t) {
    t.Add("ShowChating", &ReferenceManagerLED::ShowChating);
    t.Add("ShowCompleteDialog", &ReferenceManagerLED::ShowCompleteDialog);
    t.Add("OnLevelComplete", &ReferenceManagerLED::OnLevelComplete);
    t.Add("onCompleteNext", &ReferenceManagerLED::onCompleteNext);
    t.Add("onCompleteRetry", &ReferenceManagerLED::onCompleteRetry);
    t.Add("onCompleteHome", &ReferenceManagerLED::onCompleteHome);
    // A level type by name from a script: the kitchen fire stands outside the cycle.
    t.AddRaw("InitLevel", [](wm::Component* c, const wm::Arg& arg) {
        int type = 0;
        // An argument that does not convert to a number starts nothing and returns false.
        if (!wm::MethodTable::Convert(arg, type)) return false;
        static_cast<ReferenceManagerLED*>(c)->InitLevel(type, false);
        return true;
    });
}

void ReferenceManagerLED::VisitFlow(wm::FieldVisitor& v) {
    v.field("levelManager", levelManager);
    v.field("levelids", levelids);
    v.field("maxLevelNo", maxLevelNo);
    v.field("MsgCompleteDialog", MsgCompleteDialog);
    v.field("msgTxt_complete", msgTxt_complete);
}

// InitLevel uses this number as the index into CHAPTERS when the cycle is finished.
void ReferenceManagerLED::OnEnable() { VC::CURRENT_CHAPTER = kChapterNumber; }

void ReferenceManagerLED::Start() {
    ChapterBase::Start();
    MaxCompletedLevel = wm::PlayerPrefs::GetInt(kCompletedKey, 0);
    // Zero, which is also the default when nothing is saved, means the tutorial is still due.
    has_to_show_tutorial = wm::PlayerPrefs::GetInt("control_t", 0);
    if (auto* game = StoreManagerLED::Instance()) SetShown(game->canvas_loading, false);
    // Without a level manager no level is started.
    if (Levels(levelManager)) Invoke("ShowChating", kChatingDelay);
}

int ReferenceManagerLED::SavedCyclePosition() const {
    const int saved = wm::PlayerPrefs::GetInt(kCycleKey, 0);
    // A valid place runs from 0 to one below the size: with six entries a saved 6 is refused,
    // reset to 0 and written back. ShowChating has ruled out an empty list, so 0 can be used as an
    // index.
    if (saved >= 0 && saved < static_cast<int>(levelids.size())) return saved;
    wm::PlayerPrefs::SetInt(kCycleKey, 0);
    return 0;
}

// Turns an entry of levelids into a level type. The entry is an index into levelSelectiveIds, and
// the id found there is the type. With no level manager or an empty list the type is 0.
int ReferenceManagerLED::LevelTypeOf(int entry) const {
    const LevelManager* levels = Levels(levelManager);
    if (!levels || levels->levelSelectiveIds.empty()) return 0;
    const auto& selectable = levels->levelSelectiveIds;
    if (entry < 0 || entry >= static_cast<int>(selectable.size())) {
        wm::Log::Error("ReferenceManagerLED: cycle entry " + std::to_string(entry) + " is not among the " +
                       std::to_string(selectable.size()) + " selectable levels; entry 0 plays instead");
        // Entry 0 exists, since an empty list returned above.
        entry = 0;
    }
    return selectable[entry].id;
}

void ReferenceManagerLED::ShowChating() {
    if (levelids.empty()) return;
    // current_level_id is the place in the cycle, currentLevel the type played there. The two
    // differ, and each indexes different tables.
    VC::current_level_id = SavedCyclePosition();
    currentLevel = LevelTypeOf(levelids[VC::current_level_id]);
    InitLevel(currentLevel, true);
}

void ReferenceManagerLED::InitLevel(int level_no, bool) {
    // Tested before anything is touched, so at the end of the levels the scene stays as it is and
    // no new level starts.
    if (VC::current_level_id >= maxLevelNo) {
        // Every level played: the variant counts as finished, as the story's next chapter.
        if (VC::CURRENT_CHAPTER < VC::CHAPTER_COUNT && VC::CURRENT_CHAPTER < static_cast<int>(VC::CHAPTERS.size()))
            wm::PlayerPrefs::SetInt(VC::CHAPTERS[VC::CURRENT_CHAPTER], 1);
        return;
    }
    // The level's own steps and chores from here on, whoever started it.
    currentLevel = level_no;
    // Both flags have to fall: isGameOvered blocks ShowCompleteDialog, and
    // is_current_level_completed blocks the pause button and the time-up dialog.
    isGameOvered = is_current_level_completed = false;
    SetShown(MsgCompleteDialog, false);
    // A retry or a skip from the game-over panel starts the level in play.
    HideAllDialogs();
    SetShown(MsgCanvas, false);
    isPaused = false;
    VC::IS_LEVEL_FAILED = false;
    // The reset has to come before the set-up. It hides rings, fires, glows and paths that
    // SetupLevel then shows for this type; the other way round they would vanish again.
    ResetAllObjects();
    SetupLevel(level_no);
    const MsgArrayLED* texts = MsgArrayLED::Instance();
    if (currentTaskMsg && texts && level_no >= 0 && level_no < static_cast<int>(texts->taskMsgList.size()) &&
        !texts->taskMsgList[level_no].empty())
        currentTaskMsg->text = MsgArray::Format(texts->taskMsgList[level_no][0], texts->toyNames[kRequiredToyId]);
    const LevelManager* levels = Levels(levelManager);
    // levels_data is indexed by type, not by place in the cycle. A type outside it leaves the
    // countdown unstarted.
    const bool known = levels && level_no >= 0 && level_no < static_cast<int>(levels->levels_data.size());
    if (auto* timer = CountDownTimerLED::Instance(); timer && known)
        timer->StartTimer(levels->levels_data[level_no]._level_time);
}

void ReferenceManagerLED::ShowCompleteDialog() {
    // Stops a lost level from being completed, and a second call too, because the next line raises
    // the same flag.
    if (isGameOvered) return;
    isGameOvered = is_current_level_completed = true;
    if (auto* timer = CountDownTimerLED::Instance()) timer->PauseTimer();
    // A count of levels and not an index: finishing position 3 gives 4. It is saved only when it
    // beats the record.
    const int reached = VC::current_level_id + 1;
    if (reached > MaxCompletedLevel) {
        MaxCompletedLevel = reached;
        wm::PlayerPrefs::SetInt(kCompletedKey, reached);
    }
    // The dialog itself is opened by OnLevelComplete after this delay.
    Invoke("OnLevelComplete", kCompleteDelay);
}

void ReferenceManagerLED::OnLevelComplete() {
    if (const MsgArrayLED* texts = MsgArrayLED::Instance(); texts && msgTxt_complete) {
        const auto& quotes = texts->level_complete_msgs;
        // The first three types have their own quote; the others one of 3 to 19.
        const int at = currentLevel >= 0 && currentLevel <= 2 ? currentLevel : wm::Random::Range(3, 20);
        // A pick beyond the end of a short list keeps the text already there.
        if (at < static_cast<int>(quotes.size())) msgTxt_complete->text = quotes[at];
    }
    SetShown(MsgCompleteDialog, true);
    if (AdService* ads = Plug<AdService>::Get()) ads->ShowInterAd(nullptr);
}

void ReferenceManagerLED::onCompleteNext() {
    // Also keeps the remainder below from dividing by zero.
    if (levelids.empty()) return;
    SetShown(MsgCompleteDialog, false);
    // Wraps at the end of the cycle: with six entries, position 5 gives (5 + 1) % 6 = 0.
    const int next = (VC::current_level_id + 1) % static_cast<int>(levelids.size());
    VC::current_level_id = next;
    // Saved before the fade, so a player who leaves during it comes back to the new level.
    wm::PlayerPrefs::SetInt(kCycleKey, next);
    currentLevel = LevelTypeOf(levelids[next]);
    // The fade may call back after this object has gone, so the start tests the reference first.
    wm::Ref<ReferenceManagerLED> self(this);
    auto start = [self] {
        if (self) self->InitLevel(self->currentLevel, true);
    };
    // The game manager receives the start along with the fade; without a manager the level starts
    // at once.
    if (auto* game = StoreManagerLED::Instance())
        game->ShowFading(start);
    else
        start();
}

void ReferenceManagerLED::onCompleteRetry() {
    SetShown(MsgCompleteDialog, false);
    // InitLevel stored the type it was given, so a level started from a script is repeated as
    // well. The place in the cycle does not move.
    InitLevel(currentLevel, true);
}

void ReferenceManagerLED::onCompleteHome() { wm::SceneManager::LoadScene(kMenuScene); }

}  // namespace led
