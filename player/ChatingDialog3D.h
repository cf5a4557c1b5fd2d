#pragma once
// The 3-D story chat that opens every story plan: two speech bubbles written by a
// typewriter, a skip button usable after a countdown, yes/no answers that change the next
// line, and at most one cut-scene played before a given line.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "player/CD_Data.h"
#include "player/ChatMessage.h"

class ChatingDialog3D : public wm::MonoBehaviour {
    WM_COMPONENT(ChatingDialog3D, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    static constexpr int kSkipCountdown = 6;

    wm::Ref<wm::GameObject> chatCharactor1, chatCharactor2;
    wm::Ref<wm::GameObject> messageView1, messageView2;
    wm::Ref<wm::Text> tmp1, tmp2;
    std::function<void()> onChatStart, onChatEnd;
    wm::Ref<wm::GameObject> Next_Dialog_Button;
    std::vector<CD_Data> chatDialogData;
    wm::CoroutineId routine = 0;
    std::function<void(const std::string&)> msgEvent;
    CD_Data current_Dialog_Data;
    wm::Ref<wm::GameObject> choiceBtnYes, choiceBtnNo;
    bool isSkiping = false;
    wm::Ref<wm::Text> textSkip;
    wm::Ref<wm::Button> btnSkip;
    ChatMessage chat_dialog;
    int postionToShowCutScene = -1;
    wm::Ref<wm::GameObject> chatCame;

    void OnEnable() override;
    void Show3dChatingDialog(int chat_id, std::function<void()> start, std::function<void()> end,
                             std::function<void(const std::string&)> onMessageEvent, int pos);
    void Next_Instruction_Pressed();
    void OnChoiceBtnYes();
    void OnChoiceBtnNo();
    void OnChatingSkiped();
    void DestroyObj();

    // A chat event handler that calls the named operation of `controller` `delay` seconds
    // later, and only when its class registered that name; any other name is logged and ignored.
    static std::function<void(const std::string&)> CallsOn(wm::MonoBehaviour* controller, float delay);

    bool completed() const { return completed_; }

private:
    void SelectChat(int chat_id);
    void ShowNextLine();
    void ShowSpeaker(ChatPlayerType speaker);
    wm::Coroutine Typewriter(wm::Ref<wm::Text> text, std::string line, float delay);
    void EndOfLine();
    wm::Coroutine SkipCountdown();
    void PlaceAnswer(std::string ChatingDialogChoiceItem::*answer);
    void PlayCutScene();
    void OnCutSceneStop();
    void Complete();
    void SetTalking(bool talking);
    void SetTypingSound(wm::Text* text, bool on);
    static void LogChatEvent(const char* suffix);

    bool completed_ = false;
};
