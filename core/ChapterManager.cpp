/*
 * ResetChapter is the one place that reads the unlock keys and sets the panels. It runs when the
 * tile is enabled, shortly after its start and whenever a chapter is unlocked while the tile is
 * enabled. It only reads saved state, so repeated calls do no harm.
 */
#include "core/ChapterManager.h"

#include "core/FrontendCalls.h"
#include "core/VariableConstants.h"
#include "engine/prefs/PlayerPrefs.h"

WM_REGISTER_COMPONENT(ChapterManager)

void ChapterManager::BindMethods(wm::MethodTable& t) { t.Add("ResetChapter", &ChapterManager::ResetChapter); }

void ChapterManager::visit(wm::FieldVisitor& v) {
    v.field("unlock_panel", unlock_panel);
    v.field("coins_btns_panel", coins_btns_panel);
    v.field("coins_btns_android_panel", coins_btns_android_panel);
    v.field("id", id);
}

void ChapterManager::Start() { Invoke("ResetChapter", 0.1f); }

// While shown, the tile hears of a chapter bought in the menu.
void ChapterManager::OnEnable() {
    // Looks at once, because a purchase made while the tile was disabled was not heard.
    ResetChapter();
    wm::Ref<ChapterManager> self(this);
    if (wm::Event<>* unlocked = FrontendCalls::ChapterUnlocked())
        unlocked->Subscribe(
            [self] {
                if (self) self->ResetChapter();
            },
            this);
}

void ChapterManager::OnDisable() {
    if (wm::Event<>* unlocked = FrontendCalls::ChapterUnlocked()) unlocked->UnsubscribeOwner(this);
}

bool ChapterManager::IsOpen(int chapter) {
    // A missing key reads as 0, so a chapter never unlocked counts as locked. The index is not
    // checked here; callers keep it in range.
    return wm::PlayerPrefs::GetInt(VariableConstants::CHAPTERS[chapter], 0) == 1;
}

void ChapterManager::ShowChild(int index, bool show) {
    wm::Transform* panel = coins_btns_android_panel->transform();
    // A panel with fewer children is tolerated: the absent child is skipped.
    if (index < panel->childCount()) panel->GetChild(index)->gameObject()->SetActive(show);
}

void ChapterManager::ResetChapter() {
    if (id < 0 || id >= static_cast<int>(VariableConstants::CHAPTERS.size())) return;
    if (IsOpen(id)) {
        if (unlock_panel) unlock_panel->SetActive(false);
        return;
    }
    if (unlock_panel) unlock_panel->SetActive(true);
    if (!coins_btns_android_panel) return;
    coins_btns_android_panel->SetActive(true);
    if (coins_btns_panel) coins_btns_panel->SetActive(false);
    // The shopping tile follows the house, which is always open; a tile with id 0 has no chapter before it.
    const bool previousOpen = id <= 1 || IsOpen(id - 1);
    // The two calls get opposite values, so one child shows at a time: a locked tile 3 shows child
    // 0 if chapter 2 is open, else child 1.
    ShowChild(0, previousOpen);
    ShowChild(1, !previousOpen);
}
