/*
 * Pairs pieces with slots, counts completions and plays the closing sequence. Awake builds
 * Luguage_FillPieces from the hierarchy, and its size is the count Check_ForCompletion waits for.
 * Reaching it starts Pop, which moves the sorted objects one after another, closes the lid and
 * calls completeAction, so the owner must set that action beforehand. WhenDragging and WhenUp
 * meanwhile decide when the helping hand goes away.
 */
#include "chapters/night/chores/LuguagePuzzleProgressCalculator.h"

#include <algorithm>
#include <map>

#include "chapters/night/NC_UIManager.h"
#include "chapters/night/chores/Luguage_Pickable_Interactable.h"
#include "chapters/night/chores/Luguage_Receiveable_Interactable.h"
#include "core/SetShown.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"

WM_REGISTER_COMPONENT(LuguagePuzzleProgressCalculator)

namespace {
// Walks depth-first below t without testing t itself. The resulting order decides which slot
// counts as the first of its ID.
template <class T>
void Collect(wm::Transform* t, std::vector<T*>& out) {
    for (int i = 0; i < t->childCount(); ++i) {
        wm::GameObject* child = t->GetChild(i)->gameObject();
        if (auto* c = child->GetComponent<T>()) out.push_back(c);
        Collect(child->transform(), out);
    }
}

wm::GameObject* FirstChild(wm::GameObject* o) {
    return o->transform()->childCount() > 0 ? o->transform()->GetChild(0)->gameObject() : nullptr;
}
}  // namespace

void LuguagePuzzleProgressCalculator::visit(wm::FieldVisitor& v) {
    v.field("briefcase_Lid", briefcase_Lid);
    v.field("FinalRot", FinalRot);
    v.field("helpingHand", helpingHand);
    v.field("helpingHandStartPos", helpingHandStartPos);
    v.field("helpingHandEndPos", helpingHandEndPos);
    v.field("LugguageCam", LugguageCam);
    v.field("CanShowTutorial", CanShowTutorial);
    v.field("tutorial_Timer", tutorial_Timer);
    v.field("D_SortingData", D_SortingData);
    v.field("Anim_Curve", Anim_Curve);
    v.field("Pop_offset", Pop_offset);
    v.field("Durration", Durration);
}

void LuguagePuzzleProgressCalculator::Awake() { GetherPuzzleInfo(); }

void LuguagePuzzleProgressCalculator::GetherPuzzleInfo() {
    // Cleared so that a repeated call rebuilds the pairs instead of doubling them, which would
    // raise the count needed to finish.
    Luguage_FillPieces.clear();
    duplicates_.clear();
    std::vector<Luguage_Pickable_Interactable*> pieces;
    std::vector<Luguage_Receiveable_Interactable*> slots;
    Collect(transform(), pieces);
    Collect(transform(), slots);
    std::map<int, int> pieceCount, slotCount;
    for (auto* p : pieces) ++pieceCount[p->ID];
    for (auto* s : slots) ++slotCount[s->ID];
    for (auto [id, n] : pieceCount)
        if (n > 1 || slotCount[id] > 1) duplicates_.push_back(id);
    // Catches repeated slots that have no piece; IDs with pieces were handled above, so none is
    // listed twice. Pieces 1, 1, 2 with slots 1, 3, 3 report 1 and 3.
    for (auto [id, n] : slotCount)
        if (n > 1 && !pieceCount.contains(id)) duplicates_.push_back(id);
    std::sort(duplicates_.begin(), duplicates_.end());
    if (!duplicates_.empty()) {
        std::string ids;
        for (int id : duplicates_) ids += (ids.empty() ? "" : ", ") + std::to_string(id);
        wm::Log::Error("LuguagePuzzleProgressCalculator on " + gameObject()->name() + ": the puzzle IDs " + ids +
                       " name more than one piece or slot; each piece is paired with the first slot of its ID");
    }
    for (auto* piece : pieces) {
        auto slot = std::find_if(slots.begin(), slots.end(), [&](auto* s) { return s->ID == piece->ID; });
        // A piece without a slot forms no pair and so does not count towards completion.
        if (slot == slots.end()) continue;
        wm::GameObject* mark = FirstChild((*slot)->gameObject());
        Luguage_FillPieces.push_back({piece->gameObject(), (*slot)->gameObject(), mark});
        piece->receivingIndicator = mark;
    }
}

void LuguagePuzzleProgressCalculator::Start() {
    // The lid's pose at start is kept as the open one, from which CloseLid turns it to FinalRot.
    if (briefcase_Lid) IniRot = briefcase_Lid->transform()->localEulerAngles();
    if (!CanShowTutorial) return;
    SetShown(helpingHand, true);
    if (auto* ui = NC_UIManager::Instance()) ui->Activate_Loop_Tutorial(true, 1);
}

void LuguagePuzzleProgressCalculator::HideHand() {
    if (helpingHand && helpingHand->activeSelf()) helpingHand->SetActive(false);
}

void LuguagePuzzleProgressCalculator::WhenDragging() {
    // Time adds up over successive calls and is not reset between drags. With a limit of 3 the
    // hand may stay for 3 s of dragging, unless WhenUp hides it sooner.
    if (Current_tutorial_Timer < tutorial_Timer) {
        Current_tutorial_Timer += wm::Time::deltaTime();
        CanShowTutorial = true;
        return;
    }
    HideHand();
    CanShowTutorial = false;
}

void LuguagePuzzleProgressCalculator::WhenUp() { HideHand(); }

void LuguagePuzzleProgressCalculator::Check_ForCompletion() {
    // Counts calls rather than checking slots, so it must be called once per filled pair. With 6
    // pairs the first five calls return here and the sixth runs the ending.
    ++ProgressCounter;
    if (ProgressCounter < static_cast<int>(Luguage_FillPieces.size())) return;
    HideHand();
    // Comes before the UI check, so the closing sequence runs even without a UI manager.
    PlayPopAnimation();
    auto* ui = NC_UIManager::Instance();
    if (!ui) return;
    ui->Activate_Loop_Tutorial(false, 1);
    SetShown(ui->canvas_progress, true);
}

void LuguagePuzzleProgressCalculator::PlayPopAnimation(std::vector<Obj> PuzzlePieces) {
    D_SortingData = std::move(PuzzlePieces);
    PlayPopAnimation();
}

void LuguagePuzzleProgressCalculator::PlayPopAnimation() {
    if (briefcase_Lid) briefcase_Lid->transform()->SetLocalEulerAngles(IniRot);
    // On an inactive object the lid is still reset, but Pop does not start and completeAction is
    // not called.
    if (gameObject()->activeInHierarchy()) StartCoroutine(Pop());
}

wm::Coroutine LuguagePuzzleProgressCalculator::Pop() {
    co_await wm::WaitForSeconds{kPopWait};
    std::vector<std::pair<Obj, glm::vec3>> items;
    for (const Obj& o : D_SortingData)
        if (o) items.emplace_back(o, o->transform()->localPosition());
    // Spreads the starts over one Durration: 1 s and 4 items give a start every 0.25 s. The check
    // keeps an empty list from dividing by zero.
    if (!items.empty()) Offset_Time = Durration / static_cast<float>(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        // The last item is awaited rather than launched alongside, so the lid does not move before
        // it has finished.
        if (i + 1 == items.size()) {
            co_await PopOne(items[i].first, items[i].second);
            break;
        }
        StartCoroutine(PopOne(items[i].first, items[i].second));
        co_await wm::WaitForSeconds{Offset_Time};
    }
    if (briefcase_Lid) co_await CloseLid();
    if (completeAction) completeAction();
}

wm::Coroutine LuguagePuzzleProgressCalculator::PopOne(Obj item, glm::vec3 from) {
    for (float t = 0; t <= 1;) {
        // A Durration of zero or less adds 2, so the loop ends after a single step.
        t += Durration > 0 ? wm::Time::deltaTime() / Durration : 2.0f;
        if (!item) co_return;
        // The clamp bounds the curve's value, not its time. The curve's end decides where the item
        // rests: 0 brings it back, 1 leaves it at the full offset.
        const float k = std::clamp(Anim_Curve.Evaluate(t), 0.0f, 1.0f);
        item->transform()->SetLocalPosition(from + Pop_offset * k);
        co_await wm::NextFrame{};
    }
}

wm::Coroutine LuguagePuzzleProgressCalculator::CloseLid() {
    for (float t = 0; t < kLidSeconds;) {
        // Capped so that the last step has a ratio of 1 and ends on FinalRot. Angles are blended
        // per component without wrapping, so 350 to 10 turns back through 180.
        t = std::min(t + wm::Time::deltaTime(), kLidSeconds);
        if (!briefcase_Lid) co_return;
        briefcase_Lid->transform()->SetLocalEulerAngles(IniRot + (FinalRot - IniRot) * (t / kLidSeconds));
        co_await wm::NextFrame{};
    }
}
