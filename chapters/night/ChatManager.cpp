/*
 * Shows a dialog line by line in a two-sided chat box. StartChatD prepares the screen and calls
 * Play, which rewinds the dialog and asks for the first line. Next_Instruction_Pressed fetches a
 * line and starts the Type coroutine, which ends by showing the Next button or by calling back for
 * the following line. typing_ keeps the coroutine's id so that a new line can stop the one before
 * it, and a line reading End_Dialog closes the box.
 */
#include "chapters/night/ChatManager.h"

#include "chapters/night/NC_DialogUtils.h"
#include "chapters/night/NC_LevelManager.h"
#include "chapters/night/NC_UIManager.h"
#include "core/SetShown.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "player/Dialog_System_Manager.h"

WM_REGISTER_COMPONENT(ChatManager)

namespace {
constexpr const char* kEnd = "End_Dialog";

std::string SpriteName(const std::shared_ptr<wm::Sprite>& sprite) { return sprite ? sprite->path : std::string(); }
}  // namespace

void ChatManager::BindMethods(wm::MethodTable& t) { t.Add("Next_Instruction_Pressed", &ChatManager::Next_Instruction_Pressed); }

void ChatManager::visit(wm::FieldVisitor& v) {
    v.field("dialog_chatings", dialog_chatings);
    v.field("Player_Dialog_image", Player_Dialog_image);
    v.field("Other_Dialog_image", Other_Dialog_image);
    v.field("Player_Image_Sprite", Player_Image_Sprite);
    v.field("Communication_Image_Sprite", Communication_Image_Sprite);
    v.field("Dialog_Text", Dialog_Text);
    v.field("Next_Dialog_Button", Next_Dialog_Button);
}

void ChatManager::StartChatD(wm::GameObject* obj, wm::GameObject* lookAtTarget, wm::GameObject* lookAtTarget2) {
    if (auto* ui = NC_UIManager::Instance()) ui->HideCFCanvas();
    if (lookAtTarget && lookAtTarget2)
        if (auto* manager = NC_LevelManager::Instance()) manager->Rotate_to_Position(lookAtTarget, lookAtTarget2);
    if (auto* hub = NC_DialogUtils::Instance()) hub->ShowDialog(DialogTypes::Dialog_Type::CHATING_D, true);
    Play(obj);
}

void ChatManager::Play(wm::GameObject* obj) {
    _Dialog_System_Manager = obj ? obj->GetComponent<Dialog_System_Manager>() : nullptr;
    if (!_Dialog_System_Manager) return;
    _Dialog_System_Manager->Level_Dialogs.ResetDialog();
    Next_Instruction_Pressed();
}

void ChatManager::Next_Instruction_Pressed() {
    if (!_Dialog_System_Manager) return;
    auto& dialog = _Dialog_System_Manager->Level_Dialogs;
    // Lines marked SkipCurrent are passed over, but the loop also stops at the end marker, even a
    // marked one, so that it does not ask for lines beyond it.
    This_Dialog_Data line = dialog.Next_Line_In_Dialog();
    while (line.SkipCurrent && line.Talking != kEnd) line = dialog.Next_Line_In_Dialog();
    if (Player_Dialog_image) Player_Dialog_image->sprite = SpriteName(dialog.PlayerImage);
    if (Other_Dialog_image) Other_Dialog_image->sprite = SpriteName(dialog.OtherImage);
    SetShown(Player_Image_Sprite, dialog.Is_Player_Communicating);
    SetShown(Communication_Image_Sprite, !dialog.Is_Player_Communicating);
    if (line.Talking == kEnd) return SetShown(dialog_chatings, false);
    // Without this, a line still being typed would go on adding its characters to the same
    // Dialog_Text as the new one.
    if (typing_) StopCoroutine(typing_);
    typing_ = StartCoroutine(Type(line.Talking, line.Delay, line.SkipNext));
}

wm::Coroutine ChatManager::Type(std::string text, float delay, bool skipNext) {
    if (Dialog_Text) Dialog_Text->text.clear();
    wm::AudioSource* typing = Dialog_Text ? Dialog_Text->GetComponent<wm::AudioSource>() : nullptr;
    if (!text.empty()) {
        if (typing) typing->Play();
        for (char c : text) {
            // Hidden from the first character on; an empty text skips the loop and leaves the
            // button as it was.
            SetShown(Next_Dialog_Button, false);
            if (Dialog_Text) Dialog_Text->text += c;
            // A text of 40 characters asks for 40 of these waits, 0.2 seconds in all, before the
            // line's own delay begins.
            co_await wm::WaitForSeconds{kCharacterWait};
        }
        if (typing) typing->Stop();
    }
    co_await wm::WaitForSeconds{delay};
    // Must come before the call below: with the id still set, Next_Instruction_Pressed would stop
    // the very coroutine that is calling it.
    typing_ = 0;
    if (skipNext) {
        Next_Instruction_Pressed();
    } else {
        SetShown(Next_Dialog_Button, true);
    }
}
