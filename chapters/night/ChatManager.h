#pragma once
// The night scene's 2-D chat box: plays a two-party dialog line by line, typing each line one
// character a frame, then waits for Next or, for a line marked so, goes on by itself.

#include <string>

#include "core/Singleton.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class Dialog_System_Manager;

class ChatManager : public Singleton<ChatManager> {
    WM_COMPONENT(ChatManager, Singleton<ChatManager>)
public:
    static constexpr float kCharacterWait = 0.005f;

    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    wm::Ref<wm::GameObject> dialog_chatings, Player_Image_Sprite, Communication_Image_Sprite, Next_Dialog_Button;
    wm::Ref<wm::Image> Player_Dialog_image, Other_Dialog_image;
    wm::Ref<wm::Text> Dialog_Text;
    wm::Ref<Dialog_System_Manager> _Dialog_System_Manager;

    void StartChatD(wm::GameObject* obj, wm::GameObject* lookAtTarget, wm::GameObject* lookAtTarget2);
    // Takes `obj`'s dialog from its first line and shows that line.
    void Play(wm::GameObject* obj);
    void Next_Instruction_Pressed();

private:
    wm::Coroutine Type(std::string text, float delay, bool skipNext);
    wm::CoroutineId typing_ = 0;
};
