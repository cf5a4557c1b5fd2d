// The night's chat box: a character a frame, the end of a dialog, lines that go on by themselves.

#include "chapters/night/ChatManager.h"
#include "engine/core/GameObject.h"
#include "player/Dialog_System_Manager.h"
#include "support/EngineFixture.h"

namespace wm::test {
namespace {

// Fills the chat box's references by hand and keeps the dialog list on a separate holder object,
// which is what Play is given. A test queues its lines with Say and then calls Play.
class ChatBox : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        chat = GameObject::Create("chat")->AddComponent<ChatManager>();
        chat->dialog_chatings = GameObject::Create("box");
        chat->Dialog_Text = GameObject::Create("text")->AddComponent<Text>();
        chat->Next_Dialog_Button = GameObject::Create("next");
        chat->Player_Image_Sprite = GameObject::Create("me");
        chat->Communication_Image_Sprite = GameObject::Create("them");
        holder = GameObject::Create("holder");
        dialogs = holder->AddComponent<Dialog_System_Manager>();
    }
    // Appends one exchange, the partner's line and then the player's. The delay and the skip mark
    // belong to the partner's half only; the player's half keeps its defaults.
    void Say(const std::string& other, float otherDelay, bool otherSkips, const std::string& player) {
        Single_Dialog exchange;
        exchange.Other_Dialog = other;
        exchange.OtherDelay = otherDelay;
        exchange.Partner_SkipNext = otherSkips;
        exchange.Player_Dialog = player;
        dialogs->Level_Dialogs._Single_Dialog.push_back(exchange);
    }
    ChatManager* chat = nullptr;
    GameObject* holder = nullptr;
    Dialog_System_Manager* dialogs = nullptr;
};

TEST_F(ChatBox, ALineIsTypedACharacterAFrameWithNextHiddenUntilItsDelayEnds) {
    // Forty characters at one a frame are about half typed after 20 frames and complete after 45.
    // The half-second delay adds about 30 frames, so Next is due near frame 70 and is checked at
    // frame 80.
    const std::string line(40, 'a');
    Say(line, 0.5f, false, "ok");
    chat->Play(holder);
    Frames(20);
    EXPECT_LT(chat->Dialog_Text->text.size(), 40u);
    EXPECT_GT(chat->Dialog_Text->text.size(), 10u);
    EXPECT_FALSE(chat->Next_Dialog_Button->activeSelf());
    EXPECT_TRUE(chat->Communication_Image_Sprite->activeSelf()) << "the partner speaks first";
    Frames(25);
    EXPECT_EQ(chat->Dialog_Text->text, line);
    EXPECT_FALSE(chat->Next_Dialog_Button->activeSelf()) << "still within the line's delay";
    Frames(35);
    EXPECT_TRUE(chat->Next_Dialog_Button->activeSelf());
    chat->Next_Instruction_Pressed();
    Frames(5);
    EXPECT_EQ(chat->Dialog_Text->text, "ok");
    EXPECT_TRUE(chat->Player_Image_Sprite->activeSelf());
    chat->Next_Instruction_Pressed();  // past the last entry: "End_Dialog" closes the box
    EXPECT_FALSE(chat->dialog_chatings->activeSelf());
}

TEST_F(ChatBox, ALineMarkedSkipNextGoesOnWithoutTheNextButton) {
    Say("hi", 0.1f, true, "hello");
    chat->Play(holder);
    // Typed, its delay waited, then the next line: Next shows only once that one is typed.
    for (int frame = 0; frame < 30 && chat->Dialog_Text->text != "hello"; ++frame) {
        // Looked at before every frame until the second line is whole. Two characters, a delay of
        // about six frames and five more characters need some 13 frames; the limit of 30 makes a
        // stalled dialog fail the check below instead of looping forever.
        EXPECT_FALSE(chat->Next_Dialog_Button->activeSelf()) << "frame " << frame;
        Frames(1);
    }
    EXPECT_EQ(chat->Dialog_Text->text, "hello");
    Frames(2);
    EXPECT_TRUE(chat->Next_Dialog_Button->activeSelf());
}

TEST_F(ChatBox, ADialogWithoutEntriesClosesAtOnce) {
    // Nothing was queued with Say, and no frame runs before the checks, so Play itself has to
    // close the box.
    chat->Play(holder);
    EXPECT_FALSE(chat->dialog_chatings->activeSelf());
    EXPECT_EQ(chat->Dialog_Text->text, "");
}

}  // namespace
}  // namespace wm::test
