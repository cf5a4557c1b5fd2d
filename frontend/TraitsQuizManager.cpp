/*
 * Runs one quiz from the choice of it to its reward. StartQuiz picks an entry of the loaded table,
 * SetQuizData resets it, and UpdateValues draws the question at questionNo. Slide changes
 * questionNo between two tweens, while OnOptionClicked writes the answer into the quiz entry
 * itself, so it is still there when the player slides back. When the last open question is marked,
 * OnShowCompletePopup settles the win flags first, because SetupTraitData reads them to choose the
 * texts and the amount.
 */
#include "frontend/TraitsQuizManager.h"

#include <algorithm>

#include "core/FrontendCalls.h"
#include "core/SetShown.h"
#include "core/StoreManager.h"
#include "core/TraitType.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "frontend/TableFile.h"

WM_REGISTER_COMPONENT(TraitsQuizManager)

namespace {
// Core asks through its own calls; these are the TraitsQuizManager's answers.
const bool hooked [[maybe_unused]] =
    FrontendCalls::StartQuiz.Set(&OnComponent<&TraitsQuizManager::StartQuiz, int>);

// Seconds for the card to leave, for it to arrive and for the popup to grow, then the volume of
// the winning sound.
constexpr float kOutTime = 0.2f, kInTime = 0.25f, kGrowTime = 1, kResultVolume = 0.9f;

struct QuizTable {
    std::vector<QuizScriptable> quizes;
    void visit(wm::FieldVisitor& v) { v.field("quizes", quizes); }
};

void SetText(const wm::Ref<wm::Text>& text, const std::string& words) {
    if (text) text->text = words;
}

void SetInteractable(const wm::Ref<wm::Button>& button, bool on) {
    if (button) button->SetInteractable(on);
}

void Click() {
    if (auto* game = StoreManager::Instance()) game->PlayClickSound();
}

// Compares place by place, so order counts and surplus marks fail: marks {2} pass against {2, 3}
// but not against {1}. An empty list of marks passes too, so the result means something only once
// the question is answered.
bool Right(const QuizData& q) {
    for (size_t i = 0; i < q.markedOptions.size(); ++i)
        if (i >= q.correctOptions.size() || q.markedOptions[i] != q.correctOptions[i]) return false;
    return true;
}
}  // namespace

void TraitsQuizManager::BindMethods(wm::MethodTable& t) {
    t.Add("MoveItemNext", &TraitsQuizManager::MoveItemNext);
    t.Add("MoveItemPrevious", &TraitsQuizManager::MoveItemPrevious);
    t.Add("OnOptionClicked", &TraitsQuizManager::OnOptionClicked);
    t.Add("OnExit", &TraitsQuizManager::OnExit);
    t.Add("OnTaptoContinue", &TraitsQuizManager::OnTaptoContinue);
    t.Add("StartQuiz", &TraitsQuizManager::StartQuiz);
}

void TraitsQuizManager::visit(wm::FieldVisitor& v) {
    v.field("btnPrevious", btnPrevious);
    v.field("btnNext", btnNext);
    v.field("pointNext", pointNext);
    v.field("pointPrevious", pointPrevious);
    v.field("pointCenter", pointCenter);
    v.field("txtQuestionNo", txtQuestionNo);
    v.field("txtTile", txtTile);
    v.field("txtQuestion", txtQuestion);
    v.field("options", options);
    v.field("selectedSprite", selectedSprite);
    v.field("defaultSprite", defaultSprite);
    v.field("quizTable", quizTable);
    v.field("currentItem", currentItem);
    v.field("traitsCompletePanel", traitsCompletePanel);
    v.field("quizPanel", quizPanel);
    v.field("completeTitle", completeTitle);
    v.field("completeDescription", completeDescription);
    v.field("txtTraitName", txtTraitName);
    v.field("txtTraitAmount", txtTraitAmount);
    v.field("traitIcon", traitIcon);
    v.field("babyTraitsTitle", babyTraitsTitle);
    v.field("momyTraitsTitle", momyTraitsTitle);
    v.field("momytraitquizAmount", momytraitquizAmount);
}

void TraitsQuizManager::Awake() { LoadQuizzes(); }

// The quiz panel starts hidden: the first quiz asked for may come before its first showing.
void TraitsQuizManager::LoadQuizzes() {
    if (!quizes.empty()) return;  // quizzes already given stay
    QuizTable table;
    // A failed read leaves quizes empty, so the next StartQuiz tries the file again.
    if (ReadTableFile(quizTable, table, "quiz")) quizes = std::move(table.quizes);
}

void TraitsQuizManager::OnEnable() {
    if (traitsCompletePanel) {
        traitsCompletePanel->transform()->SetLocalScale(glm::vec3(0));
        traitsCompletePanel->SetActive(false);
    }
}

// The pointer leads into quizes, so refilling that vector would leave it dangling; LoadQuizzes
// does so only while the vector is empty.
QuizScriptable* TraitsQuizManager::currentQuiz() {
    return currentQuizNo >= 0 && currentQuizNo < static_cast<int>(quizes.size())
               ? &quizes[static_cast<size_t>(currentQuizNo)]
               : nullptr;
}

void TraitsQuizManager::StartQuiz(int type) {
    LoadQuizzes();
    const int count = static_cast<int>(quizes.size());
    // The clamp keeps count - mothers from falling below zero. With ten quizzes and an amount of
    // 2, the baby's draw gets the bounds 0 and 8, the mother's 8 and 10; with a single quiz,
    // mothers is 1 and the baby has none.
    const int mothers = std::clamp(momytraitquizAmount, 0, count);
    if (type == 0 && count > mothers) currentQuizNo = wm::Random::Range(0, count - mothers);
    if (type == 1 && mothers > 0) currentQuizNo = wm::Random::Range(count - mothers, count);
    // With no quiz to play, the panel is left as it was.
    if (!currentQuiz()) return;
    SetQuizData();
    gameObject()->SetActive(true);
    SetShown(quizPanel, true);
}

void TraitsQuizManager::SetQuizData() {
    const QuizScriptable* quiz = currentQuiz();
    if (!quiz) return;
    // The index goes back to zero before SetBtnsState and UpdateValues, which both read it.
    questionNo = 0;
    isQuizCompleted = false;
    RestQuiz();
    SetText(txtTile, quiz->baseTraitid == 0 ? babyTraitsTitle : momyTraitsTitle);
    SetBtnsState();
    UpdateValues();
}

// Clears only isMarked. That flag decides whether a question is locked and its choice shown, so an
// old entry in markedOptions has no effect until the next answer overwrites it.
void TraitsQuizManager::RestQuiz() {
    if (QuizScriptable* quiz = currentQuiz())
        for (QuizData& q : quiz->quizdata) q.isMarked = false;
    for (size_t i = 0; i < options.size(); ++i) ShowOption(i, false, -1);
}

// Draws one answer button; i must be below options.size(). An answered question locks the button,
// and only the chosen one gets selectedSprite. A chosen of -1 matches no button.
void TraitsQuizManager::ShowOption(size_t i, bool answered, int chosen) {
    wm::Button* button = options[i].get();
    if (!button) return;
    button->SetInteractable(!answered);
    if (auto* face = button->GetComponent<wm::Image>())
        face->sprite = answered && static_cast<int>(i) == chosen ? selectedSprite : defaultSprite;
}

void TraitsQuizManager::UpdateValues() {
    const QuizScriptable* quiz = currentQuiz();
    // This also covers a quiz without questions, where even index 0 is out of range.
    if (!quiz || questionNo < 0 || questionNo >= static_cast<int>(quiz->quizdata.size())) return;
    const QuizData& q = quiz->quizdata[static_cast<size_t>(questionNo)];
    SetText(txtQuestion, q.question);
    // The index counts from zero, so index 0 of five questions reads "1/5".
    SetText(txtQuestionNo, std::to_string(questionNo + 1) + "/" + std::to_string(quiz->quizdata.size()));
    const int chosen = q.markedOptions.empty() ? -1 : q.markedOptions[0];
    for (size_t i = 0; i < options.size(); ++i) {
        wm::Button* button = options[i].get();
        if (!button) continue;
        // Only as many answer buttons show as the question has answers.
        button->gameObject()->SetActive(i < q.choiceOptions.size());
        if (i >= q.choiceOptions.size()) continue;
        // The label is expected on the button's first child; without one, only the button's face
        // is updated.
        if (button->transform()->childCount() > 0)
            if (auto* label = button->transform()->GetChild(0)->gameObject()->GetComponent<wm::Text>())
                label->text = q.choiceOptions[i];
        ShowOption(i, q.isMarked, chosen);
    }
}

void TraitsQuizManager::SetBtnsState() {
    const QuizScriptable* quiz = currentQuiz();
    // With five questions last is 4: index 0 enables only next, index 4 only previous. With a
    // single question both stay off.
    const int last = quiz ? static_cast<int>(quiz->quizdata.size()) - 1 : 0;
    SetInteractable(btnPrevious, questionNo > 0);
    SetInteractable(btnNext, questionNo < last);
}

void TraitsQuizManager::SetButtons(bool val) {
    SetInteractable(btnPrevious, val);
    SetInteractable(btnNext, val);
}

// The old card leaves towards pointPrevious and the new one enters from pointNext, so both move
// the same way; MoveItemPrevious swaps the two points.
void TraitsQuizManager::MoveItemNext() { Slide(1, pointPrevious.get(), pointNext.get()); }

void TraitsQuizManager::MoveItemPrevious() { Slide(-1, pointNext.get(), pointPrevious.get()); }

// One card object plays both parts: it slides out, takes the new question's content while away,
// jumps to the other side and slides in.
void TraitsQuizManager::Slide(int step, wm::Transform* outTowards, wm::Transform* inFrom) {
    const QuizScriptable* quiz = currentQuiz();
    const int to = questionNo + step;
    if (!quiz || to < 0 || to >= static_cast<int>(quiz->quizdata.size())) return;
    Click();
    // Both arrows stay off until the second tween ends, so a press on them cannot start another
    // slide while the card is moving.
    SetButtons(false);
    // The callbacks run later, when this component may be gone, so they hold a Ref and test it
    // before each use.
    const wm::Ref<TraitsQuizManager> self(this);
    const auto arrive = [self, to, from = wm::Ref<wm::Transform>(inFrom)] {
        if (!self) return;
        self->questionNo = to;
        self->UpdateValues();
        wm::Transform* card = self->currentItem.get();
        // Without a card there is no tween to wait for, so the arrows come back at once.
        if (!card) return self->SetBtnsState();
        if (from) card->SetLocalPosition(from->localPosition());
        const float centre = self->pointCenter ? self->pointCenter->localPosition().x : 0.0f;
        wm::Tweens::MoveAxis(card, wm::Axis::X, centre, kInTime, true)->OnComplete([self] {
            if (self) self->SetBtnsState();
        });
    };
    // With no card or no exit point the question still changes, just without the slide out.
    if (!currentItem || !outTowards) return arrive();
    wm::Tweens::MoveAxis(currentItem.get(), wm::Axis::X, outTowards->localPosition().x, kOutTime, true)
        ->OnComplete(arrive);
}

void TraitsQuizManager::OnOptionClicked(int val) {
    QuizScriptable* quiz = currentQuiz();
    if (!quiz || questionNo < 0 || questionNo >= static_cast<int>(quiz->quizdata.size())) return;
    if (val < 0 || val >= static_cast<int>(options.size())) return;
    QuizData& q = quiz->quizdata[static_cast<size_t>(questionNo)];
    if (q.isMarked) return;  // an answer cannot be changed
    // The choice lives at index 0; the slot is made on the first answer and reused when the quiz
    // is played again.
    if (q.markedOptions.empty()) q.markedOptions.push_back(val);
    q.markedOptions[0] = val;
    q.isMarked = true;
    for (size_t i = 0; i < options.size(); ++i) ShowOption(i, true, val);
    // Marked questions returned above, so this holds only on the click that answers the last open
    // one, and the popup opens once per play.
    if (IsQuizCompleted()) OnShowCompletePopup();
}

bool TraitsQuizManager::IsQuizCompleted() {
    const QuizScriptable* quiz = currentQuiz();
    // all_of is true for an empty list, but OnOptionClicked returns before asking about a quiz
    // without questions.
    isQuizCompleted = quiz && std::ranges::all_of(quiz->quizdata, [](const QuizData& q) { return q.isMarked; });
    return isQuizCompleted;
}

// Fewer than two right answers lose, exactly two give the normal win, and three or more the full
// win, where isNormalWinner is false and the result true.
bool TraitsQuizManager::IsQuizSuccess() {
    const QuizScriptable* quiz = currentQuiz();
    const auto right = quiz ? std::ranges::count_if(quiz->quizdata, Right) : 0;
    isNormalWinner = right == 2;
    return right > 1;
}

void TraitsQuizManager::OnShowCompletePopup() {
    isWinner = IsQuizSuccess();
    // The credit is handed over before the popup grows, so closing it early does not lose the
    // reward.
    SetupTraitData();
    if (!traitsCompletePanel) return;
    wm::Transform* popup = traitsCompletePanel->transform();
    popup->SetLocalScale(glm::vec3(0));
    traitsCompletePanel->SetActive(true);
    if (auto* game = StoreManager::Instance(); game && isWinner) game->PlayOneShot(game->lc_sound, kResultVolume);
    const wm::Ref<TraitsQuizManager> self(this);
    // The quiz panel stays visible behind the growing popup and is hidden only when the tween
    // ends.
    wm::Tweens::Scale(popup, 1.0f, kGrowTime)->SetEase(easType)->OnComplete([self, target = wm::Ref<wm::Transform>(popup)] {
        if (target) target->SetLocalScale(glm::vec3(1));
        if (self) SetShown(self->quizPanel, false);
    });
}

void TraitsQuizManager::SetupTraitData() {
    const QuizScriptable* quiz = currentQuiz();
    if (!quiz) return;
    const QuizCompleteMsg& texts = !isWinner ? quiz->loseMsg : isNormalWinner ? quiz->normalWinMsg : quiz->winMsg;
    SetText(completeTitle, texts.title);
    SetText(completeDescription, texts.msg);
    StoreManager* game = StoreManager::Instance();
    if (game && traitIcon && quiz->baseTraitid >= 0 && quiz->baseTraitid < static_cast<int>(game->gameTraits.size())) {
        // baseTraitid is a position in gameTraits, whereas the subtrait is looked up by its id. If
        // none matches, the icon keeps its sprite.
        const auto& subs = game->gameTraits[static_cast<size_t>(quiz->baseTraitid)].subtraits;
        const auto it = std::ranges::find_if(subs, [&](const SubTrait& s) { return s.id == quiz->traitGivenOnReward; });
        if (it != subs.end()) traitIcon->sprite = it->subTraitIcon;
    }
    // A lost quiz shows "+0" and still goes through SaveTraitsData, with an amount of 0.
    const int amount = isWinner ? quiz->traitAmount : 0;
    SetText(txtTraitAmount, "+" + std::to_string(amount));
    // The clamp keeps the cast within 0 to kTraitCount - 1 whatever number the table holds.
    SetText(txtTraitName, TraitName(static_cast<TraitType>(std::clamp(quiz->traitGivenOnReward, 0, kTraitCount - 1))));
    if (game) game->SaveTraitsData(quiz->traitGivenOnReward, amount);
}

void TraitsQuizManager::OnExit() {
    Click();
    SetShown(traitsCompletePanel, false);
    gameObject()->SetActive(false);
}

void TraitsQuizManager::OnTaptoContinue() {
    // The traits panel is asked for before OnExit deactivates this object.
    if (const QuizScriptable* quiz = currentQuiz())
        if (auto* game = StoreManager::Instance()) game->ShowTraitsPanel2(quiz->baseTraitid);
    OnExit();
}
