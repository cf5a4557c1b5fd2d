// The story chats as authored, the plans' cut-scenes that point into them, and the line
// cursors of the story chat and of the two-party dialogs.

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "core/StoreManager.h"
#include "engine/core/Application.h"
#include "engine/core/ObjectSerializer.h"
#include "engine/resources/Resources.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "player/BlendController2.h"
#include "player/ChatMessage.h"
#include "player/ChatingDialog3D.h"
#include "player/Dialog_System_Class.h"
#include "support/EngineFixture.h"

namespace {

// Runs against the content in the source tree instead of the paths the test program had. Both old
// paths are kept in member initialisers, which run when the fixture is built and so before SetUp
// replaces them; TearDown puts them back for the tests that follow.
class StoryChats : public wm::test::EngineFixture {
protected:
    void SetUp() override {
        // The base set-up runs under the earlier paths, and the content root changes only after
        // it. TearDown mirrors this by restoring the paths before the base tear-down.
        EngineFixture::SetUp();
        wm::Application::SetPaths(std::filesystem::temp_directory_path().string(), WENDMOOR_SOURCE_DIR);
    }
    void TearDown() override {
        wm::Application::SetPaths(dataPath, contentRoot);
        EngineFixture::TearDown();
    }
    const std::string dataPath = wm::Application::persistentDataPath(), contentRoot = wm::Application::contentRoot();
    // Instantiates the chat prefab and hands back its dialog list by value, so callers can keep it
    // without holding the object. The check is an EXPECT because gtest's ASSERT macros can't be
    // used in a function that returns a value; a missing prefab therefore yields an empty list.
    static std::vector<CD_Data> Chats() {
        wm::GameObject* chat = wm::Instantiate(wm::Resources::Load<wm::Prefab>("Chating3D"));
        EXPECT_NE(chat, nullptr);
        return chat ? chat->GetComponent<ChatingDialog3D>()->chatDialogData : std::vector<CD_Data>{};
    }
    // The game manager's fields as the home scene sets them.
    static wm::Json HomeGameManager() {
        const std::string file = std::string(WENDMOOR_SOURCE_DIR) + "/scenes/home.json";
        std::stringstream text;
        text << std::ifstream(file).rdbuf();
        // The scene is parsed as plain data and never instantiated. The search takes the first
        // StoreManager component on an object called GameManager, and gives an empty value if
        // there is none.
        const wm::Json scene = wm::ObjectSerializer::Parse(text.str(), file);
        for (const auto& object : scene["objects"])
            if (object.value("name", "") == "GameManager")
                for (const auto& c : object["components"])
                    if (c.value("type", "") == "StoreManager") return c["fields"];
        return {};
    }
};

// A plan finds its chat by id here, so ids 0 to 21 must all be present. Chats with further ids are
// allowed, as long as no id occurs twice.
TEST_F(StoryChats, EveryStoryPlanOpensWithAChatThatCanBeRead) {
    const std::vector<CD_Data> chats = Chats();
    const size_t plans = HomeGameManager()["level_plans"].size();
    // The number is pinned, so adding or removing a plan in the home scene fails here until this
    // count and the chats are brought into line with it.
    ASSERT_EQ(plans, 22u);
    std::set<int> ids;
    for (const CD_Data& chat : chats) {
        SCOPED_TRACE("chat " + std::to_string(chat.id));
        EXPECT_TRUE(ids.insert(chat.id).second) << "a second chat of the same id would hide the first";
        // Stops the whole test on a chat without lines, so chats after it in the list go unchecked
        // in that run.
        ASSERT_FALSE(chat._Single_Dialog.empty());
        for (const auto& line : chat._Single_Dialog) EXPECT_FALSE(line.Message.empty());
        // A question needs a line after it to answer into, and an answer for each time it is asked.
        EXPECT_EQ(chat.hasChoiceOption, !chat.choiceTriggerPoints.empty());
        // Spare answers are allowed but missing ones are not: a chat that asks at two points needs
        // at least two choice items.
        EXPECT_GE(chat.choiceItems.size(), chat.choiceTriggerPoints.size());
        // In a chat of 5 lines the last index is 4, so a question may sit at 3 at the latest; one
        // at 4 would have no line after it.
        for (int at : chat.choiceTriggerPoints) EXPECT_LT(at, static_cast<int>(chat._Single_Dialog.size()) - 1);
    }
    for (int plan = 0; plan < static_cast<int>(plans); ++plan) EXPECT_TRUE(ids.contains(plan)) << "plan " << plan;
}

// The cut-scene positions run parallel to level_plans, one entry per plan, which is why the two
// sizes must agree before the entries are read by index.
TEST_F(StoryChats, EachPlansCutScenePlaysInsideItsChatFromAVideoThatLoads) {
    const wm::Json fields = HomeGameManager();
    const std::vector<CD_Data> chats = Chats();
    const auto& positions = fields["sl_cs_pos"];
    ASSERT_EQ(positions.size(), fields["level_plans"].size());
    const auto& videos = fields["videosNames"];
    for (size_t plan = 0; plan < positions.size(); ++plan) {
        const int at = positions[plan]["playAtPosition"];
        // -1 marks a plan without a cut-scene. Its videoIndex is not looked at, so it may hold
        // anything.
        if (at == -1) continue;
        SCOPED_TRACE("plan " + std::to_string(plan));
        // The plan number is used as a position in the chat list here, not matched against the
        // chat's id, so the order of the authored chats matters to this test.
        ASSERT_LT(plan, chats.size());
        EXPECT_GE(at, 0);
        // With 6 lines in the chat, positions 0 to 5 pass and 6 fails.
        EXPECT_LT(at, static_cast<int>(chats[plan]._Single_Dialog.size())) << "a chat never reaches it";
        const int video = positions[plan]["videoIndex"];
        // The index is checked with ASSERT at both ends because the next step reads the list of
        // names with it.
        ASSERT_GE(video, 0);
        ASSERT_LT(video, static_cast<int>(videos.size()));
        auto clip = wm::Resources::Load<wm::VideoClip>(videos[static_cast<size_t>(video)].get<std::string>());
        ASSERT_TRUE(clip);
        // A clip object alone is not enough; it must also report at least one frame.
        EXPECT_GT(clip->frameCount, 0);
    }
    // The intro belongs to no plan, so the loop above doesn't cover it and it is loaded by its own
    // path.
    EXPECT_TRUE(wm::Resources::Load<wm::VideoClip>("Videos/intro"));
}

// The caller owns the position: it sets Current_Dialog_Index itself, and asking for a line leaves
// the index alone. Only the final step moves the cursor past the last line, marks the dialog
// complete and raises the event.
TEST(ChatMessageCursor, StaysOnALineUntilMovedAndEndsPastTheLast) {
    ChatMessage cursor;
    int ends = 0;
    cursor.Dialog_Completed_Action_Event.AddListener([&] { ++ends; });
    cursor.SetDialogMessageData({{"Hello", 0.5f, ChatPlayerType::PLAYER_2, ""}, {"Hi", 1, ChatPlayerType::PLAYER_1, ""}});
    EXPECT_EQ(cursor.Next_Line_In_Dialog().Talking, "Hello");
    EXPECT_EQ(cursor.Next_Line_In_Dialog().Talking, "Hello") << "the chat moves the cursor, not the step";
    cursor.SetNextDialogMessage("Hi there", 1);
    cursor.Current_Dialog_Index = 1;
    const DialogMessageData second = cursor.Next_Line_In_Dialog();
    EXPECT_EQ(second.Talking, "Hi there");
    EXPECT_FLOAT_EQ(second.Delay, 1);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(cursor.Final_Line_In_Dialog().Talking, "End_Dialog");
    // Two lines occupy indices 0 and 1, so 2 is the first position past the end.
    EXPECT_EQ(cursor.Current_Dialog_Index, 2);
    EXPECT_TRUE(cursor.Is_Dialog_Complete);
    EXPECT_EQ(ends, 1);
    cursor.ResetDialog();
    EXPECT_FALSE(cursor.Is_Dialog_Complete);
    EXPECT_EQ(cursor.Next_Line_In_Dialog().Talking, "Hello");
}

// One exchange takes two steps, first the partner's line and then the mother's, and only after
// both does the index move on. Two exchanges therefore give four lines before the end marker.
TEST(TwoPartyDialog, GivesThePartnerThenTheMotherPerExchangeThenEndsForEver) {
    Dialog_System_Class dialog;
    std::vector<std::string> seen;
    dialog._Single_Dialog.resize(2);
    for (int i = 0; i < 2; ++i) {
        Single_Dialog& e = dialog._Single_Dialog[static_cast<size_t>(i)];
        e.Other_Dialog = "partner " + std::to_string(i);
        e.Player_Dialog = "mother " + std::to_string(i);
        // Each skip flag is set on one exchange only, and not on the same one, so a flag read from
        // the wrong exchange or the wrong speaker shows up in the table below.
        e.Partner_SkipNext = i == 1;
        e.Player_Skip = i == 0;
        // What each line's event sees of the cursor as it is raised.
        e.Partner_Action_Event.AddListener([&] {
            seen.push_back("partner event: communicating " + std::to_string(dialog.Is_Player_Communicating));
        });
        e.Player_Action_Event.AddListener(
            [&] { seen.push_back("mother event: index " + std::to_string(dialog.Current_Dialog_Index)); });
    }
    int ends = 0;
    dialog.Dialog_Completed_Action_Event.AddListener([&] { ++ends; });

    struct Step {
        const char* talking;
        bool skipNext, skipCurrent;
    };
    const Step steps[] = {{"partner 0", false, false}, {"mother 0", false, true}, {"partner 1", true, false},
                          {"mother 1", false, false},  {"End_Dialog", false, false}, {"End_Dialog", false, false}};
    for (const Step& s : steps) {
        const This_Dialog_Data d = dialog.Next_Line_In_Dialog();
        EXPECT_EQ(d.Talking, s.talking);
        EXPECT_EQ(d.SkipNext, s.skipNext) << s.talking;
        EXPECT_EQ(d.SkipCurrent, s.skipCurrent) << s.talking;
    }
    // The table has six steps for four lines, so the last two both land past the end and each
    // raises the event.
    EXPECT_EQ(ends, 2) << "every step past the end raises the end again";
    EXPECT_TRUE(dialog.Is_Dialog_Complete);
    // Events are raised before the cursor changes: the partner's sees the communicating flag still
    // clear, and the mother's sees index 0, not yet the next exchange.
    EXPECT_EQ(seen[0], "partner event: communicating 0");
    EXPECT_EQ(seen[1], "mother event: index 0");

    dialog.ResetDialog();
    EXPECT_EQ(dialog.Next_Line_In_Dialog().Talking, "partner 0");
    EXPECT_EQ(Dialog_System_Class{}.Next_Line_In_Dialog().Talking, "End_Dialog") << "an empty dialog";
}

}  // namespace

namespace {

// A face with one blend shape that plays `cycles` cycles of 0.1 s, 0.05 s apart.
class Face : public wm::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        wm::GameObject* head = wm::GameObject::Create("Head");
        skin = head->AddComponent<wm::SkinnedMeshRenderer>();
        wm::Json fields = wm::Json::object();
        fields["blendShapes"] = {"lips"};
        fields["blendShapeWeights"] = {0};
        // Fills the renderer's shapes by visiting its fields in Read mode with JSON, so the head
        // needs no mesh asset to have a shape "lips" at weight 0.
        wm::FieldVisitor v(wm::FieldVisitor::Mode::Read, fields, nullptr);
        skin->visit(v);
        face = head->AddComponent<BlendController2>();
        face->_Skin = skin;
    }
    void Shape(int cycles, bool loop) {
        BlendShapeData lips;
        // The weight rises from 0 to its peak halfway through the cycle and is back at 0 at the
        // end, so a finished cycle leaves the lips shut.
        lips.BlendShapeBehaviour = wm::Curve({{0, 0}, {0.5f, 1}, {1, 0}});
        lips.TimeToComplete = 0.1f;
        lips.CanLoop = loop;
        lips.frequency = cycles;
        // With both ends of the interval equal, the pause between cycles is fixed and the frame
        // counts below can be predicted.
        lips.min_interval = lips.max_interval = 0.05f;
        face->blendshapedata = {lips};
    }
    // How many frames of `seconds` show the lips open.
    int OpenFrames(float seconds) {
        int open = 0;
        // At 60 frames a second, 1 s runs 60 frames and 0.5 s runs 30. The weight is read after
        // each frame.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            Frames(1);
            open += skin->GetBlendShapeWeight(0) > 0;
        }
        return open;
    }
    wm::SkinnedMeshRenderer* skin = nullptr;
    BlendController2* face = nullptr;
};

TEST_F(Face, CountedCyclesPlayOncePerFaceAndLoopingOnesGoOnUntilStopped) {
    Shape(2, true);
    face->PlayTalkAnim();
    const int twoCycles = OpenFrames(1);
    // Two cycles of 0.1 s come to about 12 frames. The bounds accept 9 to 15, since a frame that
    // falls on the end of a cycle reads 0.
    EXPECT_GT(twoCycles, 8);
    EXPECT_LT(twoCycles, 16) << "two cycles of about six frames each, then still";
    face->PlayTalkAnim();
    EXPECT_EQ(OpenFrames(0.5f), 0) << "the cycles were used up on this face";

    // A count of 0 with looping on has no last cycle. One cycle and its pause take 0.15 s, so a
    // second holds more than six cycles, against the four that the comparison asks to be exceeded.
    Shape(0, true);
    face->PlayTalkAnim();
    EXPECT_GT(OpenFrames(1), 2 * twoCycles) << "a looping shape keeps moving";
    face->StopTalking();
    // Read before any further frame, so stopping has to shut the lips itself and not leave that to
    // the next update.
    EXPECT_EQ(skin->GetBlendShapeWeight(0), 0);
    EXPECT_EQ(OpenFrames(0.5f), 0);
}

}  // namespace
