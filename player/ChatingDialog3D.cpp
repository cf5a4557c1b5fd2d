/*
 * Plays a story chat between two characters, one typed line at a time. Show3dChatingDialog picks
 * the chat, and every further step passes through Next_Instruction_Pressed, be it a button press,
 * an answer, a skip or the end of a cut-scene. ShowNextLine starts the Typewriter coroutine, which
 * finishes in EndOfLine; there the answer buttons or the next button appear, the line's event goes
 * out and the cursor in chat_dialog advances. Past the last line Complete runs once and schedules
 * the object's destruction.
 */
#include "player/ChatingDialog3D.h"

#include <algorithm>

#include "core/PlayerCalls.h"
#include "core/SetShown.h"
#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "player/BlendController2.h"
#include "services/AdManager_Intersititial.h"

WM_REGISTER_COMPONENT(ChatingDialog3D)

namespace {
// Core asks through its own calls; these are the ChatingDialog3D's answers.
const bool hooked [[maybe_unused]] =
    PlayerCalls::HoldsChat.Set([](wm::GameObject* holder) { return holder && holder->GetComponent<ChatingDialog3D>(); }) &&
    PlayerCalls::Show3dChatingDialog.Set(&OnComponent<&ChatingDialog3D::Show3dChatingDialog, int, PlayerCalls::Call, PlayerCalls::Call,
                                                         std::function<void(const std::string&)>, int>);
}  // namespace

namespace {
constexpr float kLineClearPause = 0.6f;   // before a line starts to type
constexpr float kCharacterPause = 0.005f;
constexpr float kDestroyDelay = 0.9f;     // after the chat ends
constexpr float kAnswerGrow = 0.25f;      // the answer buttons grow in from nothing

// The label of an answer button: the text of its first child.
void SetButtonLabel(const wm::Ref<wm::GameObject>& button, const std::string& label) {
    if (!button || button->transform()->children().empty()) return;
    if (auto* text = button->transform()->children().front()->gameObject()->GetComponent<wm::Text>()) text->text = label;
}
}  // namespace

void ChatingDialog3D::BindMethods(wm::MethodTable& t) {
    t.Add("Next_Instruction_Pressed", &ChatingDialog3D::Next_Instruction_Pressed);
    t.Add("OnChoiceBtnYes", &ChatingDialog3D::OnChoiceBtnYes);
    t.Add("OnChoiceBtnNo", &ChatingDialog3D::OnChoiceBtnNo);
    t.Add("OnChatingSkiped", &ChatingDialog3D::OnChatingSkiped);
    // Complete schedules this method by name, so both strings must stay the same.
    t.Add("DestroyObj", &ChatingDialog3D::DestroyObj);
}

void ChatingDialog3D::visit(wm::FieldVisitor& v) {
    v.field("chatCharactor1", chatCharactor1);
    v.field("chatCharactor2", chatCharactor2);
    v.field("messageView1", messageView1);
    v.field("messageView2", messageView2);
    v.field("tmp1", tmp1);
    v.field("tmp2", tmp2);
    v.field("Next_Dialog_Button", Next_Dialog_Button);
    v.field("chatDialogData", chatDialogData);
    v.field("choiceBtnYes", choiceBtnYes);
    v.field("choiceBtnNo", choiceBtnNo);
    v.field("textSkip", textSkip);
    v.field("btnSkip", btnSkip);
    v.field("chat_dialog", chat_dialog);
    v.field("chatCame", chatCame);
}

// Makes a message handler that turns an event name into a delayed call of that method on the
// controller. It holds a Ref and tests it on each call, so a handler that outlives its controller
// does nothing. A name the controller has not bound is logged and dropped.
std::function<void(const std::string&)> ChatingDialog3D::CallsOn(wm::MonoBehaviour* controller, float delay) {
    wm::Ref<wm::MonoBehaviour> target(controller);
    return [target, delay](const std::string& name) {
        if (!target) return;
        if (!target->GetType().FindMethod(name)) {
            wm::Log::Warning("story chat asks for '" + name + "', which " + target->GetType().name + " does not offer");
            return;
        }
        target->Invoke(name, delay);
    };
}

void ChatingDialog3D::LogChatEvent(const char* suffix) {
    // The level is counted from 0 but logged from 1: level 4 with "_Chat_Started" gives
    // "sl_5_Chat_Started".
    VariableConstants::LogAnalyticsGameEvent("sl_" + std::to_string(VariableConstants::CURRENT_STORY_LEVEL + 1) + suffix);
}

void ChatingDialog3D::OnEnable() {
    chat_dialog.ResetDialog();
    // The skip button stays locked until SkipCountdown has run out.
    if (btnSkip) btnSkip->SetInteractable(false);
    StartCoroutine(SkipCountdown());
    LogChatEvent("_Chat_Started");
}

wm::Coroutine ChatingDialog3D::SkipCountdown() {
    // A count of 3 would show "SKIP 3", "SKIP 2" and "SKIP 1" for a second each, then plain
    // "SKIP".
    for (int n = kSkipCountdown; n > 0; --n) {
        if (textSkip) textSkip->text = "SKIP " + std::to_string(n);
        co_await wm::WaitForSeconds{1};
    }
    if (textSkip) textSkip->text = "SKIP";
    if (btnSkip) btnSkip->SetInteractable(true);
}

void ChatingDialog3D::Show3dChatingDialog(int chat_id, std::function<void()> start, std::function<void()> end,
                                          std::function<void(const std::string&)> onMessageEvent, int pos) {
    // The callbacks are stored before the first step because an empty chat completes, and calls
    // onChatEnd, within this very call. A pos of -1 means no cut-scene; 0 plays it before the
    // first line.
    onChatStart = std::move(start);
    onChatEnd = std::move(end);
    msgEvent = std::move(onMessageEvent);
    postionToShowCutScene = pos;
    if (onChatStart) onChatStart();
    SelectChat(chat_id);
    Next_Instruction_Pressed();
}

void ChatingDialog3D::SelectChat(int chat_id) {
    // The last chat carrying the id wins; with none, the chat is empty and ends at once.
    auto match = std::find_if(chatDialogData.rbegin(), chatDialogData.rend(),
                              [chat_id](const CD_Data& d) { return d.id == chat_id; });
    if (match == chatDialogData.rend()) {
        wm::Log::Warning("story chat " + std::to_string(chat_id) + " does not exist; it ends at once");
        current_Dialog_Data = CD_Data{};
        current_Dialog_Data.id = chat_id;
    } else {
        // A copy, since choiceId moves on as questions are answered; chatDialogData keeps its
        // starting state. The lines are copied once more into chat_dialog, where the answers are
        // written.
        current_Dialog_Data = *match;
    }
    chat_dialog.SetDialogMessageData(current_Dialog_Data._Single_Dialog);
}

// The single gate for moving on. Nothing passes once the chat has completed, and the buttons are
// hidden until EndOfLine brings the fitting ones back.
void ChatingDialog3D::Next_Instruction_Pressed() {
    if (completed_) return;
    SetShown(Next_Dialog_Button, false);
    SetShown(choiceBtnYes, false);
    SetShown(choiceBtnNo, false);
    if (!isSkiping && chat_dialog.Current_Dialog_Index == postionToShowCutScene)
        PlayCutScene();
    else
        ShowNextLine();
}

void ChatingDialog3D::ShowNextLine() {
    DialogMessageData step;
    if (isSkiping) {
        // A cut-scene still to come is jumped to, not skipped: with the cursor at 2 and the scene
        // at 6, the cursor goes to 6 and the scene plays. Clearing isSkiping lets the step after
        // it show a line instead of ending the chat. With no scene left, the cursor goes past the
        // last line.
        if (postionToShowCutScene != -1) {
            chat_dialog.Current_Dialog_Index = postionToShowCutScene;
            isSkiping = false;
            PlayCutScene();
            return;
        }
        step = chat_dialog.Final_Line_In_Dialog();
    } else {
        step = chat_dialog.Next_Line_In_Dialog();
    }
    const int index = chat_dialog.Current_Dialog_Index;
    // The cursor decides that the chat is over, not the text of the end marker. An empty chat gets
    // here at once, as 0 >= 0.
    if (index >= chat_dialog.lineCount()) {
        Complete();
        return;
    }
    if (auto* sound = GetComponent<wm::AudioSource>()) sound->Play();
    ShowSpeaker(chat_dialog._Single_Dialog[static_cast<size_t>(index)].playerType);
    // A line still being typed is cut off, or two routines would run at once.
    if (routine) StopCoroutine(routine);
    // ShowSpeaker has just switched the bubbles, so the visible one tells which text to fill. The
    // order of these steps matters.
    const bool firstBubble = messageView1 && messageView1->activeSelf();
    routine = StartCoroutine(Typewriter(firstBubble ? tmp1 : tmp2, step.Talking, step.Delay));
}

// The pairing is crossed: lines of PLAYER_2 use messageView1 and the face of chatCharactor1, all
// others messageView2 and the animator of chatCharactor2. Both bubbles go off before one comes on,
// even if the same speaker goes on.
void ChatingDialog3D::ShowSpeaker(ChatPlayerType speaker) {
    const bool second = speaker == ChatPlayerType::PLAYER_2;
    SetShown(second ? messageView2 : messageView1, false);
    SetShown(second ? messageView1 : messageView2, false);
    SetShown(second ? messageView1 : messageView2, true);
    if (second) {
        SetTalking(true);
        return;
    }
    if (auto* animator = chatCharactor2 ? chatCharactor2->GetComponent<wm::Animator>() : nullptr) {
        animator->SetBool("is_chating", false);
        animator->SetTrigger("is_chatingt");
    }
    // A line that was cut off never reached the Typewriter's own call, so the lips are stopped
    // here too.
    SetTalking(false);
}

// Talking starts both the lips and the eyes; stopping ends the lips alone, and the eyes keep their
// routine.
void ChatingDialog3D::SetTalking(bool talking) {
    auto* face = chatCharactor1 ? chatCharactor1->GetComponent<BlendController2>() : nullptr;
    if (!face) return;
    if (talking)
        face->PlayTalkAnim();
    else
        face->StopTalking();
}

void ChatingDialog3D::SetTypingSound(wm::Text* text, bool on) {
    auto* sound = text ? text->GetComponent<wm::AudioSource>() : nullptr;
    if (!sound) return;
    sound->Stop();
    if (on) sound->Play();
}

// The text and the line are taken by value because the coroutine outlives the call that starts it;
// a reference to the caller's step would dangle after the first wait.
wm::Coroutine ChatingDialog3D::Typewriter(wm::Ref<wm::Text> text, std::string line, float delay) {
    if (text) text->text.clear();
    co_await wm::WaitForSeconds{kLineClearPause};
    // An empty line makes no typing sound but still keeps its delay and ends like any other, so
    // its event goes out and the cursor advances.
    if (line.empty()) {
        co_await wm::WaitForSeconds{delay};
        EndOfLine();
        co_return;
    }
    SetTypingSound(text.get(), true);
    SetShown(Next_Dialog_Button, false);
    for (char c : line) {
        if (text) text->text += c;
        // The waits alone make 100 characters take at least half a second.
        co_await wm::WaitForSeconds{kCharacterPause};
    }
    if (auto* animator = chatCharactor2 ? chatCharactor2->GetComponent<wm::Animator>() : nullptr)
        animator->SetBool("is_chating", false);
    SetTalking(false);
    SetTypingSound(text.get(), false);
    co_await wm::WaitForSeconds{delay};
    EndOfLine();
}

void ChatingDialog3D::EndOfLine() {
    // Called from within the routine that is just finishing; clearing the id keeps ShowNextLine
    // from stopping one that is already done.
    routine = 0;
    // A reference, so the changes below move the chat's own cursor.
    int& index = chat_dialog.Current_Dialog_Index;
    const auto& triggers = current_Dialog_Data.choiceTriggerPoints;
    const int choice = current_Dialog_Data.choiceId;
    const bool asks = current_Dialog_Data.hasChoiceOption && std::ranges::find(triggers, index) != triggers.end() &&
                      choice >= 0 && choice < static_cast<int>(current_Dialog_Data.choiceItems.size());
    if (asks) {
        const ChatingDialogChoiceItem& item = current_Dialog_Data.choiceItems[static_cast<size_t>(choice)];
        SetButtonLabel(choiceBtnNo, item.choiceBtnNoTxt);
        SetButtonLabel(choiceBtnYes, item.choiceBtnYesTxt);
        for (const auto* button : {&choiceBtnNo, &choiceBtnYes}) {
            if (!*button) continue;
            (*button)->transform()->SetLocalScale({0, 0, 0});
            (*button)->SetActive(true);
            wm::Tweens::Scale((*button)->transform(), 1.0f, kAnswerGrow)->SetEase(wm::Ease::OutBack);
        }
    } else if (!completed_) {
        // A skip can complete the chat while a line is still being typed; the next button must
        // then stay hidden.
        SetShown(Next_Dialog_Button, true);
    }
    const int count = chat_dialog.lineCount();
    // The event goes out before the cursor advances, so a handler still finds it on the line that
    // asked.
    if (index < count) {
        const std::string& name = chat_dialog._Single_Dialog[static_cast<size_t>(index)].EventName;
        if (!name.empty() && msgEvent) msgEvent(name);
    } else if (count > 0 && !chat_dialog._Single_Dialog.back().EventName.empty()) {
        // Skipped while the last line was being written: its request still goes out.
        index = count - 1;
        if (msgEvent) msgEvent(chat_dialog._Single_Dialog.back().EventName);
    }
    // From here the cursor names the line to show next. With five lines, the last one takes it
    // from 4 to 5, and the next step completes the chat. If a skip had already put it at 5, it was
    // set back to 4 above and ends at 5 again.
    ++index;
}

void ChatingDialog3D::OnChoiceBtnYes() {
    // The choice is kept in memory for the running game and in the preferences for later runs.
    VariableConstants::SELECTED_PERSON = 0;
    wm::PlayerPrefs::SetInt(VariableConstants::SELECTED_PERSON_KEY, 0);
    // The line shown after Yes is the one stored as the "no" answer, as the chats are written.
    PlaceAnswer(&ChatingDialogChoiceItem::choiceNoMsg);
    SetShown(choiceBtnYes, false);
    SetShown(choiceBtnNo, false);
}

void ChatingDialog3D::OnChoiceBtnNo() {
    VariableConstants::SELECTED_PERSON = 1;
    wm::PlayerPrefs::SetInt(VariableConstants::SELECTED_PERSON_KEY, 1);
    // Crossed in the same way as for Yes: this button places the text stored in choiceYesMsg.
    PlaceAnswer(&ChatingDialogChoiceItem::choiceYesMsg);
}

void ChatingDialog3D::PlaceAnswer(std::string ChatingDialogChoiceItem::*answer) {
    int& choice = current_Dialog_Data.choiceId;
    if (choice >= 0 && choice < static_cast<int>(current_Dialog_Data.choiceItems.size())) {
        chat_dialog.SetNextDialogMessage(current_Dialog_Data.choiceItems[static_cast<size_t>(choice)].*answer,
                                         chat_dialog.Current_Dialog_Index);
        ++choice;
    }
    // Even without an answer left to place, the chat goes on rather than wait on hidden buttons.
    Next_Instruction_Pressed();
}

void ChatingDialog3D::OnChatingSkiped() {
    if (completed_) return;
    // Must be set before the step, which reads it to choose between the next line and the jump.
    isSkiping = true;
    LogChatEvent("_Chat_Skipped");
    Next_Instruction_Pressed();
}

void ChatingDialog3D::PlayCutScene() {
    StoreManager* store = StoreManager::Instance();
    if (!store || !store->mChatCutscene) {
        // No player was prepared for this plan: the chat goes on without its cut-scene.
        OnCutSceneStop();
        return;
    }
    // The fade and the cut-scene end later, when either object may be gone, so the callbacks hold
    // Refs and test them first.
    wm::Ref<ChatingDialog3D> self(this);
    wm::Ref<StoreManager> manager(store);
    store->ShowFading([self, manager] {
        if (!self || !manager) return;
        auto onStart = [self] {
            if (!self) return;
            const auto& children = self->transform()->children();
            // The child is chosen by its position, so one added after it would be hidden instead.
            // The stop callback shows the last child again before the chat goes on.
            if (!children.empty()) children.back()->gameObject()->SetActive(false);
            if (auto* ads = AdManager_Intersititial::Instance()) ads->LoadHomeScreenBanner(false);
        };
        auto onStop = [self] {
            if (!self) return;
            const auto& children = self->transform()->children();
            if (!children.empty()) children.back()->gameObject()->SetActive(true);
            if (auto* ads = AdManager_Intersititial::Instance()) ads->HideBanerAd();
            self->OnCutSceneStop();
        };
        manager->PlayChatCutScene(onStart, onStop, [](float) {});
    });
}

void ChatingDialog3D::OnCutSceneStop() {
    // Cleared before the next step. The cursor still stands at the cut-scene's index, so the scene
    // would otherwise start again instead of giving way to the line.
    postionToShowCutScene = -1;
    Next_Instruction_Pressed();
}

void ChatingDialog3D::Complete() {
    if (completed_) return;
    // Set before the callback, so a step requested from within onChatEnd is ignored.
    completed_ = true;
    // A chat skipped to its end counts only as skipped. One skipped just as far as its cut-scene
    // and then finished logs both.
    if (!isSkiping) LogChatEvent("_Chat_Completed");
    VariableConstants::SetISCHAT_LEVEL(true);
    // onChatEnd runs while this object still exists; it is destroyed 0.9 s later.
    Invoke("DestroyObj", kDestroyDelay);
    if (onChatEnd) onChatEnd();
}

void ChatingDialog3D::DestroyObj() {
    gameObject()->SetActive(false);
    // The store's handle is cleared only if it still points to this object, so a newer chat placed
    // there is kept.
    if (StoreManager* store = StoreManager::Instance(); store && store->chat_dialog.get() == gameObject())
        store->chat_dialog = nullptr;
    wm::Destroy(gameObject());
    wm::Resources::UnloadUnusedAssets();
}
