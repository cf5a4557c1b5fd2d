// The intro cut-scene and the story chats, on a room laid out as the house will start them,
// driven by the script verbs a person's test script would use.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/CoreVerbs.h"
#include "app/InputVerbs.h"
#include "app/PlatformVerbs.h"
#include "app/PrefsVerbs.h"
#include "app/ScriptDriver.h"
#include "app/UiVerbs.h"
#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "core/VideoPlayingControl.h"
#include "engine/core/Application.h"
#include "engine/core/ObjectSerializer.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Screen.h"
#include "player/ChatingDialog3D.h"
#include "support/PrefsFixture.h"

// Starts the chat of the current plan the way the house chapter does: on the very first run
// the intro plays first and the chat follows it; a chat's named request runs 0.1 s later.
class ChatHouse : public wm::MonoBehaviour {
    WM_COMPONENT(ChatHouse, wm::MonoBehaviour)
public:
    // Chat requests find their operation by name in this table. StartChat is public but not
    // listed, and the test of unregistered requests relies on that.
    static void BindMethods(wm::MethodTable& t) { t.Add("SetBabyCry", &ChatHouse::SetBabyCry); }

    // Plain counts rather than flags, so a callback that runs twice fails a test that expects 1.
    int introEnds = 0, chatStarts = 0, chatEnds = 0, babyCries = 0;

    void Start() override {
        StoreManager* store = StoreManager::Instance();
        store->PrepareCUtScene();
        // All four must hold: plan 0, its first level, a watched count still at 0, and an intro
        // object to play. A finished or skipped intro raises the count to 1, so the next start
        // goes straight to the chat.
        const bool firstRun = VariableConstants::CURRENT_STORY_LEVEL == 0 &&
                              VariableConstants::CURRENT_LEVEL_ID_OF_LP == 0 &&
                              wm::PlayerPrefs::GetInt(VariableConstants::CUTSCENE_WATCHED, 0) == 0 && store->mCutScene;
        if (!firstRun) {
            StartChat();
            return;
        }
        store->mCutScene->SetActive(true);
        // A Ref turns false once its object is destroyed. The callback may come many seconds
        // later, so it checks the Ref instead of using a raw this.
        wm::Ref<ChatHouse> self(this);
        store->mCutScene->GetComponent<VideoPlayingControl>()->StartVideo([self] {
            if (!self) return;
            ++self->introEnds;
            self->StartChat();
        });
    }
    void StartChat() {
        wm::Ref<ChatHouse> self(this);
        StoreManager::Instance()->ShowChatDialog3d(
            VariableConstants::CURRENT_STORY_LEVEL, [self] { self ? ++self->chatStarts : 0; },
            [self] { self ? ++self->chatEnds : 0; }, ChatingDialog3D::CallsOn(this, 0.1f), nullptr);
    }
    void SetBabyCry() { ++babyCries; }
};
// The tests never add this component in code; it comes with the House object of the room's JSON
// file, which needs it registered by name.
WM_REGISTER_COMPONENT(ChatHouse)

namespace {

using Json = wm::ScriptDriver::Json;
// The intro is part of the room, under GameManager. The chat is instantiated at run time, hence
// the (Clone) in its path.
const std::string kIntro = "GameManager/IntroCutScene";
const std::string kIntroSkip = kIntro + "/Canvas/Skip";
const std::string kChat = "Chating3D(Clone)";
const std::string kChatSkip = kChat + "/UI/Skip";

class ChatRoom : public wm::test::PrefsFixture {
protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        // One driver frame is a sixtieth of a second. The verbs must be registered before the
        // first Execute, as Run expects each command to be answered with ok.
        driver = std::make_unique<wm::ScriptDriver>(1.0f / 60);
        wm::CoreVerbs::Register(*driver);
        wm::UiVerbs::Register(*driver);
        wm::InputVerbs::Register(*driver);
        wm::PrefsVerbs::Register(*driver);
        wm::PlatformVerbs::Register(*driver);
    }
    void TearDown() override {
        // Enter changes the paths for the whole process, so they are put back here for the tests
        // that follow.
        wm::Application::SetPaths(dataPath, contentRoot);
        PrefsFixture::TearDown();
    }
    // The room, entered at `plan` with the intro already seen or not.
    void Enter(int plan, bool introSeen) {
        // All state is set before the room is loaded, because ChatHouse reads the plan and the
        // watched count in its Start. Start does not run until the first frame, so a test can
        // still change the loaded objects between Enter and its first Run.
        wm::Application::SetPaths(dir, WENDMOOR_SOURCE_DIR);
        wm::Screen::SetSize(1080, 2340);
        VariableConstants::Analytics_Ready = true;
        VariableConstants::CURRENT_STORY_LEVEL = plan;
        wm::PlayerPrefs::SetInt(VariableConstants::CUTSCENE_WATCHED, introSeen ? 1 : 0);
        const std::string file = std::string(WENDMOOR_TEST_DIR) + "/fixtures/chat_room.json";
        std::stringstream text;
        text << std::ifstream(file).rdbuf();
        wm::ObjectSerializer::Load(wm::ObjectSerializer::Parse(text.str(), file)["objects"], nullptr,
                                   wm::World::activeScene(), file);
        house = wm::World::FindByPath("House")->GetComponent<ChatHouse>();
    }
    // A refused command fails the test but does not stop it: gtest's ASSERT macros need a void
    // function, and this one has an answer to return.
    Json Run(const std::string& line) {
        Json answer = driver->Execute(line);
        EXPECT_EQ(answer["ok"], true) << line << ": " << answer.dump();
        return answer;
    }
    // What a person sees at `path`; empty when nothing shows there.
    std::string Seen(const std::string& path) {
        // The answer is kept in a local because looping over Run("texts")["texts"] directly would
        // leave the loop with a reference into a destroyed temporary.
        const Json answer = Run("texts");
        for (const Json& t : answer["texts"])
            if (t["path"] == path) return t["text"];
        return "";
    }
    // Stricter than being visible: during a countdown the skip label can be read while its button
    // is not listed here.
    bool Usable(const std::string& path) {
        const Json answer = Run("buttons");
        for (const Json& b : answer["buttons"])
            if (b["path"] == path) return true;
        return false;
    }
    int Sent(const std::string& name) {
        int n = 0;
        const Json answer = Run("events");
        // The default "" lets an event without a name count as no match instead of throwing.
        for (const Json& e : answer["events"]) n += e.value("name", "") == name;
        return n;
    }
    // The count covers the intro and the chat cut-scenes together. A room entered with the intro
    // seen starts at 1, so one chat cut-scene brings it to 2.
    int CutScenesWatched() { return Run("pref mcutscene")["value"]; }
    ChatingDialog3D* Chat() {
        wm::GameObject* chat = wm::World::FindByPath(kChat);
        return chat ? chat->GetComponent<ChatingDialog3D>() : nullptr;
    }
    // The bubble a line of the running chat is written in.
    static std::string BubbleOf(const Single_Dialog_Message& line) {
        // The numbers are crossed: PLAYER_2 writes in Bubble1, and any other player in Bubble2.
        return kChat + (line.playerType == ChatPlayerType::PLAYER_2 ? "/UI/Bubble1/Text" : "/UI/Bubble2/Text");
    }
    // Waits for the line to be written out and its pause to pass, then presses NEXT.
    void ReadLineAndGoOn(const Single_Dialog_Message& line) {
        Run("wait-text \"" + line.Message + "\" 5");
        EXPECT_EQ(Seen(BubbleOf(line)), line.Message);
        // NEXT cannot be used until the line's pause is over; the extra 0.1 s keeps the tap clear
        // of that edge.
        Run("wait " + std::to_string(line.Delay + 0.1f));
        Run("tap \"NEXT\"");
    }

    std::unique_ptr<wm::ScriptDriver> driver;
    ChatHouse* house = nullptr;
    // Where the rest of the suite reads content, put back at the end.
    const std::string dataPath = wm::Application::persistentDataPath(), contentRoot = wm::Application::contentRoot();
};

TEST_F(ChatRoom, FirstRunIntroCountsDownItsSkipAndASkipEndsItOnce) {
    Enter(0, false);
    Run("frames 1");
    // Sampling in the middle of each second keeps frame rounding from shifting the number: 0.5 s
    // reads SKIP 10, 1.5 s reads SKIP 9, and 9.5 s reads SKIP 1.
    for (int n = 10; n >= 1; --n) {
        Run("wait 0.5");
        EXPECT_EQ(Seen(kIntroSkip + "/Label"), "SKIP " + std::to_string(n));
        EXPECT_FALSE(Usable(kIntroSkip)) << "at " << 10 - n << ".5 s";
        Run("wait 0.5");
    }
    Run("wait 0.1");
    EXPECT_EQ(Seen(kIntroSkip + "/Label"), "SKIP");
    ASSERT_TRUE(Usable(kIntroSkip));
    EXPECT_EQ(house->introEnds, 0) << "a half-minute intro is still playing";

    Run("tap " + kIntroSkip);
    Run("frames 2");
    EXPECT_EQ(Sent("GameStart_Video_Skipped"), 1);
    EXPECT_EQ(CutScenesWatched(), 1);
    EXPECT_EQ(house->introEnds, 1);
    EXPECT_EQ(house->chatStarts, 1) << "the story chat follows the intro";

    Run("wait 7.5");
    EXPECT_FALSE(Run("find " + kIntro)["exists"]) << "the player removes itself 7 s after it ends";
    EXPECT_EQ(house->introEnds, 1);
    EXPECT_EQ(CutScenesWatched(), 1);
}

TEST_F(ChatRoom, AnIntroLeftToPlayEndsByItselfAtItsLengthOnce) {
    struct Case {
        const char* what;
        long frames;  // of a clip set on the player; 0: the intro's own descriptor
        double seconds;
    };
    // Ten frames: the last one stands at nine tenths, below the end mark.
    const Case cases[] = {{"the house's half-minute intro", 0, 30}, {"a one-second clip of ten frames", 10, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first case uses the fixture as gtest set it up; a later one needs a new world and a
        // watched count that Enter can start from 0.
        if (&c != cases) {
            TearDown();
            SetUp();
        }
        Enter(0, false);
        // The clip is swapped before any frame has run, so the house's Start finds it in place.
        // Ten frames at 10 per second last one second.
        if (c.frames > 0) {
            auto clip = std::make_shared<wm::VideoClip>();
            clip->name = "short";
            clip->frameCount = c.frames;
            clip->frameRate = 10;
            wm::World::FindByPath(kIntro)->GetComponent<wm::VideoPlayer>()->clip = clip;
        }
        // It ends at its end mark, 98 % of the way, or at its last frame.
        Run("wait " + std::to_string(c.seconds * 0.95));
        EXPECT_EQ(house->introEnds, 0);
        // For the 30 s intro the checks fall at 28.5 s and 30.2 s, on either side of the 98 % mark
        // at 29.4 s. For the short clip they fall at 0.95 s and 1.2 s; its last frame, index 9,
        // stands at 0.9, so the mark alone would never end it.
        Run("wait " + std::to_string(c.seconds * 0.05 + 0.2));
        EXPECT_EQ(house->introEnds, 1);
        EXPECT_EQ(house->chatStarts, 1);
        EXPECT_EQ(CutScenesWatched(), 1);
        EXPECT_EQ(Sent("GameStart_Video_Skipped"), 0) << "it played out";
    }
}

TEST_F(ChatRoom, AnIntroThatNeverPreparesEndsAsIfSkippedAfterTenSeconds) {
    Enter(0, false);
    // Set before the first frame, so the player starts on a path with no video. The checks at 9.5
    // s and 10.5 s enclose the ten-second limit.
    wm::World::FindByPath(kIntro)->GetComponent<VideoPlayingControl>()->videoClipPath = "Videos/missing";
    Run("wait 9.5");
    EXPECT_EQ(house->introEnds, 0);
    Run("wait 1");
    EXPECT_EQ(house->introEnds, 1);
    EXPECT_EQ(house->chatStarts, 1);
    EXPECT_EQ(CutScenesWatched(), 1) << "so that the next start does not wait on it again";
    EXPECT_EQ(Sent("GameStart_Video_Skipped"), 0) << "nobody pressed skip";
}

TEST_F(ChatRoom, AfterTheIntroHasBeenSeenItsPlayerRemovesItselfAndTheChatStarts) {
    Enter(0, true);
    wm::World::FindByPath(kIntro)->SetActive(true);  // as the house shows it on every start
    Run("frames 2");
    EXPECT_FALSE(Run("find " + kIntro)["exists"]);
    EXPECT_EQ(house->chatStarts, 1);
}

TEST_F(ChatRoom, ThePlanZeroChatTypesItsLinesInTurnAndItsEndRunsOnce) {
    Enter(0, true);
    Run("frames 1");
    ChatingDialog3D* chat = Chat();
    ASSERT_NE(chat, nullptr);
    // A copy, because the loop below reads the lines up to the chat's end and should not depend on
    // the chat object staying alive.
    const std::vector<Single_Dialog_Message> lines = chat->chat_dialog._Single_Dialog;
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(house->chatStarts, 1);

    Run("wait 0.7");
    const std::string typing = Seen(BubbleOf(lines[0]));
    EXPECT_FALSE(typing.empty());
    EXPECT_LT(typing.size(), lines[0].Message.size()) << "a line is typed, not shown whole";
    // rfind from position 0 can match only at the start, so this checks that the typed text is a
    // prefix of the line.
    EXPECT_EQ(lines[0].Message.rfind(typing, 0), 0u);
    EXPECT_FALSE(Usable(kChat + "/UI/Next")) << "no next while a line is typed";

    for (const auto& line : lines) ReadLineAndGoOn(line);
    EXPECT_EQ(house->chatEnds, 1);
    EXPECT_TRUE(VariableConstants::ISCHAT_LEVEL());
    // Event names count plans from one: plan 0 reports as sl_1, plan 1 as sl_2.
    EXPECT_EQ(Sent("sl_1_Chat_Started"), 1);
    EXPECT_EQ(Sent("sl_1_Chat_Completed"), 1);
    EXPECT_EQ(house->babyCries, 1) << "the first line asks the house for the crying baby";

    // The chat has already ended, so this press must not run the end callback a second time.
    Run("tap " + kChatSkip);
    Run("wait 1");
    EXPECT_FALSE(Run("find " + kChat)["exists"]);
    EXPECT_EQ(house->chatEnds, 1);
}

TEST_F(ChatRoom, TheChatSkipCountsDownSixSecondsThenEndsTheChatOnce) {
    Enter(0, true);
    Run("frames 1");
    for (int n = 6; n >= 1; --n) {
        Run("wait 0.5");
        EXPECT_EQ(Seen(kChatSkip + "/Label"), "SKIP " + std::to_string(n));
        EXPECT_FALSE(Usable(kChatSkip));
        Run("wait 0.5");
    }
    Run("wait 0.1");
    EXPECT_EQ(Seen(kChatSkip + "/Label"), "SKIP");
    Run("tap " + kChatSkip);
    EXPECT_EQ(house->chatEnds, 1);
    Run("tap " + kChatSkip);
    EXPECT_EQ(house->chatEnds, 1) << "a press after the end does nothing";
    EXPECT_EQ(Sent("sl_1_Chat_Skipped"), 1);
    EXPECT_EQ(Sent("sl_1_Chat_Completed"), 0);
}

TEST_F(ChatRoom, SkippingBeforeTheLastLineHasFinishedStillDeliversItsRequest) {
    Enter(0, true);
    Run("frames 1");
    ChatingDialog3D* chat = Chat();
    // Changed on the live chat before its last line is reached, as this is the data the chat runs
    // from; the copy below is for reading only.
    chat->chat_dialog._Single_Dialog.back().EventName = "SetBabyCry";
    const std::vector<Single_Dialog_Message> lines = chat->chat_dialog._Single_Dialog;
    for (size_t i = 0; i + 1 < lines.size(); ++i) ReadLineAndGoOn(lines[i]);
    Run("wait-text \"" + lines.back().Message + "\" 5");
    ASSERT_FALSE(Usable(kChat + "/UI/Next")) << "the line's pause is not over";
    Run("tap " + kChatSkip);
    EXPECT_EQ(house->chatEnds, 1);
    // Requests run 0.1 s after they are made, so the count is read only after a wait.
    Run("wait 1");
    EXPECT_EQ(house->babyCries, 2) << "the first line's request, then the last one's";
}

TEST_F(ChatRoom, AChatIdWithoutAChatEndsAtOnceAndNamesTheId) {
    Enter(0, true);
    Run("frames 1");
    int ended = 0;
    // The end callback may capture a local by reference because it runs inside this call: the
    // count is checked before another frame passes.
    StoreManager::Instance()->ShowChatDialog3d(
        99, {}, [&] { ++ended; }, {}, nullptr);
    EXPECT_EQ(ended, 1);
    bool named = false;
    for (const auto& line : log) named = named || line.find("99") != std::string::npos;
    EXPECT_TRUE(named);
    EXPECT_EQ(house->chatEnds, 0) << "the earlier chat was replaced, not ended";
}

TEST_F(ChatRoom, AChatCutScenePlaysBeforeItsLineAndTheChatGoesOnAfterIt) {
    Enter(1, true);
    Run("frames 1");
    const std::string player = "GameManager/ChatCutScenePlayer(Clone)";
    ASSERT_TRUE(Run("find " + player)["exists"]) << "prepared at the plan's first level";
    const std::vector<Single_Dialog_Message> lines = Chat()->chat_dialog._Single_Dialog;
    ReadLineAndGoOn(lines[0]);

    Run("wait 1.5");
    EXPECT_EQ(Seen(BubbleOf(lines[1])), "") << "the chat is hidden while its cut-scene plays";
    EXPECT_TRUE(Run("find " + player + "/CutSceneCamera")["active"]);
    EXPECT_EQ(Sent("PlayVideo"), 1);

    // The long limit covers the rest of the cut-scene as well as the typing of the line that
    // follows it.
    Run("wait-text \"" + lines[1].Message + "\" 12");
    EXPECT_FALSE(Run("find " + player + "/CutSceneCamera")["active"]);
    EXPECT_EQ(CutScenesWatched(), 2);
    EXPECT_EQ(Sent("GameStart_Video_Skipped"), 0) << "only the intro reports a skip";
}

TEST_F(ChatRoom, AChatCutSceneWhoseVideoNeverPreparesGivesWayToTheChatAfterTenSeconds) {
    Enter(3, true);  // a cut-scene before the first line, from a video that is not there
    // At 9 s the ten-second limit has not passed and the chat is still hidden. The line then has
    // until 12 s to appear, and the failed video still counts as watched.
    Run("wait 9");
    const std::vector<Single_Dialog_Message> lines = Chat()->chat_dialog._Single_Dialog;
    EXPECT_EQ(Seen(BubbleOf(lines[0])), "");
    Run("wait-text \"" + lines[0].Message + "\" 3");
    EXPECT_EQ(house->chatEnds, 0);
    EXPECT_EQ(CutScenesWatched(), 2);
}

TEST_F(ChatRoom, SkippingBeforeTheCutSceneJumpsToItThenASecondSkipEnds) {
    Enter(1, true);
    // Outlasts the six-second countdown, so the skip button can be pressed.
    Run("wait 6.5");
    Run("tap " + kChatSkip);
    Run("wait 1");
    EXPECT_TRUE(Run("find GameManager/ChatCutScenePlayer(Clone)/CutSceneCamera")["active"]);
    EXPECT_EQ(house->chatEnds, 0);
    const std::vector<Single_Dialog_Message> lines = Chat()->chat_dialog._Single_Dialog;
    Run("wait-text \"" + lines[1].Message + "\" 12");
    Run("tap " + kChatSkip);
    EXPECT_EQ(house->chatEnds, 1);
    // Both presses are reported, though only the second one ended the chat.
    EXPECT_EQ(Sent("sl_2_Chat_Skipped"), 2);
}

TEST_F(ChatRoom, ACutSceneIsPreparedOnlyAtAPlansFirstLevelAndOnlyWhenItHasOne) {
    struct Case {
        int plan, position;
        bool made;
    };
    for (const Case c : {Case{1, 0, true}, Case{1, 1, false}, Case{0, 0, false}, Case{2, 0, false}}) {
        SCOPED_TRACE(testing::Message() << "plan " << c.plan << " position " << c.position);
        wm::Runtime::ResetAll();
        Reopen();
        // Set after the reset and before Enter, which sets the plan but not the position.
        VariableConstants::CURRENT_LEVEL_ID_OF_LP = c.position;
        Enter(c.plan, true);
        Run("frames 1");
        EXPECT_EQ(Run("find GameManager/ChatCutScenePlayer(Clone)")["exists"], c.made);
    }
}

TEST_F(ChatRoom, AnAnswerReplacesTheLineAfterTheQuestionAndRemembersWhoPlays) {
    struct Case {
        const char* button;
        int person;
        std::string ChatingDialogChoiceItem::*shown;
    };
    // The field names run opposite to the buttons: Yes stores person 0 and shows choiceNoMsg,
    // while No stores person 1 and shows choiceYesMsg.
    const Case cases[] = {{"Yes", 0, &ChatingDialogChoiceItem::choiceNoMsg},
                          {"No", 1, &ChatingDialogChoiceItem::choiceYesMsg}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        wm::Runtime::ResetAll();
        Reopen();
        Enter(2, true);
        Run("frames 1");
        const CD_Data data = Chat()->current_Dialog_Data;
        ASSERT_TRUE(data.hasChoiceOption);
        const int asked = data.choiceTriggerPoints.at(0);
        for (int i = 0; i < asked; ++i) ReadLineAndGoOn(data._Single_Dialog[static_cast<size_t>(i)]);
        Run("wait-text \"" + data._Single_Dialog[static_cast<size_t>(asked)].Message + "\" 5");
        Run("wait 1.2");
        EXPECT_FALSE(Usable(kChat + "/UI/Next"));
        ASSERT_TRUE(Usable(kChat + "/UI/" + c.button)) << Run("buttons").dump();
        Run(std::string("tap ") + kChat + "/UI/" + c.button);
        const std::string answer = data.choiceItems[0].*c.shown;
        Run("wait-text \"" + answer + "\" 5");
        // The preference key is spelled this way in storage. The saved value and the running one
        // must agree.
        EXPECT_EQ(Run("pref slected_person")["value"], c.person);
        EXPECT_EQ(VariableConstants::SELECTED_PERSON, c.person);
    }
}

TEST_F(ChatRoom, AChatRequestRunsOnlyAnOperationTheControllerRegistered) {
    Enter(0, true);
    Run("frames 1");
    auto handler = ChatingDialog3D::CallsOn(house, 0.1f);
    handler("SetBabyCry");
    handler("Destroy");
    handler("StartChat");
    // Twice the handler's 0.1 s delay, so a wrongly accepted name would have run by now.
    Run("wait 0.2");
    EXPECT_EQ(house->babyCries, 1);
    EXPECT_EQ(house->chatStarts, 1) << "a public method that is not registered is not reachable";
    EXPECT_TRUE(wm::World::FindByPath("House"));
}

}  // namespace

namespace {

// A game manager alone; the content root it is given is put back afterwards.
class ChatTemplate : public wm::test::PrefsFixture {
protected:
    void TearDown() override {
        wm::Application::SetPaths(dataPath, contentRoot);
        PrefsFixture::TearDown();
    }
    const std::string dataPath = wm::Application::persistentDataPath(), contentRoot = wm::Application::contentRoot();
};

TEST_F(ChatTemplate, ATemplateWithoutItsChatIsTriedAgainOnceAndThenLetsTheLevelStart) {
    const std::filesystem::path root = dir + "/content";
    std::filesystem::create_directories(root / "assets/resources");
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the store reads it. The template holds a name and no chat component.
    std::ofstream(root / "assets/resources/Chating3D.prefab") << R"({"name": "Chating3D"})";
    wm::Application::SetPaths(dir, root.string());
    auto* store = wm::GameObject::Create("GameManager")->AddComponent<StoreManager>();
    Frames(1);
    int started = 0, ended = 0;
    store->ShowChatDialog3d(0, [&] { ++started; }, [&] { ++ended; }, {}, nullptr);
    // Twenty frames stop short of the half-second retry, and twenty more pass it. The sixty after
    // that show that the end is not delivered again.
    Frames(20);
    EXPECT_EQ(ended, 0) << "it waits half a second for the chat to appear";
    Frames(20);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(VariableConstants::ISCHAT_LEVEL()) << "it counts as a chat that has ended";
    Frames(60);
    EXPECT_EQ(ended, 1);
}

TEST_F(ChatTemplate, ACutSceneWithoutAVideoPlayerEndsAtOnceAndStaysUntilItsRemoval) {
    wm::GameObject* intro = wm::GameObject::Create("CutScene");
    auto* control = intro->AddComponent<VideoPlayingControl>();
    int ended = 0;
    // Called before any frame, so the video has ended and the watched count is 1 by the time the
    // component first starts. A count of 1 is also what makes an already seen intro remove itself
    // at once, which must not happen here.
    control->StartVideo([&] { ++ended; });
    Frames(2);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(wm::PlayerPrefs::GetInt(VariableConstants::CUTSCENE_WATCHED, 0), 1);
    wm::Ref<wm::GameObject> held(intro);
    // Six seconds in, the object must still be there; two more pass the seven seconds after which
    // an ended player removes itself, and the Ref turns false.
    Frames(6 * 60);
    EXPECT_TRUE(held) << "its first start came after it had played: not a later start";
    Frames(2 * 60);
    EXPECT_FALSE(held);
}

}  // namespace
