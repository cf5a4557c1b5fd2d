// The mini-game start popup: the chosen game's texts, the OK close or the self-close after its
// delay (the OK button hidden then), the kept callback run once, and a self-close left over from
// an earlier showing that must not cut the next one short.

#include <gtest/gtest.h>

#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "frontend/MiniGamePopup.h"
#include "support/EngineFixture.h"

namespace {

class MiniGameStartPopup : public wm::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* object = wm::GameObject::Create("MiniGamePopup");
        object->SetActive(false);
        popup = object->AddComponent<MiniGamePopup>();
        popup->hud = wm::GameObject::Create("MiniGameHUD");
        popup->hud->SetActive(false);
        popup->btnOk = wm::GameObject::Create("Ok", object->transform());
        popup->txtTitle =
            wm::GameObject::Create("Title", object->transform())->AddComponent<wm::Text>();
        popup->txtMsg =
            wm::GameObject::Create("Message", object->transform())->AddComponent<wm::Text>();
        popup->msgs = {{"Throw and Hit", "Throw the diapers."}, {"Cots Game", "Carry every baby."}};
    }
    static void Wait(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }
    bool Shown() const { return popup->gameObject()->activeSelf(); }

    MiniGamePopup* popup = nullptr;
    int closed = 0;
};

TEST_F(MiniGameStartPopup, ShowsTheGamesTextsOverTheHudAndClosesOnOkOnce) {
    popup->ShowPopup(1, [this] { ++closed; });
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(popup->hud->activeSelf());
    EXPECT_TRUE(VariableConstants::IS_PLAYING_MINIGAME);
    EXPECT_EQ(popup->txtTitle->text, "Cots Game");
    EXPECT_EQ(popup->txtMsg->text, "Carry every baby.");
    EXPECT_TRUE(popup->btnOk->activeSelf());
    Wait(4);
    EXPECT_TRUE(Shown()) << "no self-close unless asked";
    popup->OnPopupClose();
    popup->OnPopupClose();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(popup->hud->activeSelf()) << "the HUD stays for the game";
}

TEST_F(MiniGameStartPopup, AnIdOutsideTheTextsKeepsTheLastTextsAndStillShows) {
    popup->ShowPopup(0, nullptr);
    popup->OnPopupClose();
    for (int id : {-1, 2, 99}) {
        popup->ShowPopup(id, nullptr);
        EXPECT_TRUE(Shown()) << id;
        EXPECT_EQ(popup->txtTitle->text, "Throw and Hit") << id;
        popup->OnPopupClose();
    }
}

TEST_F(MiniGameStartPopup, TheSelfClosingPopupHidesItsOkAndClosesAfterItsDelay) {
    popup->isAutoHide = true;
    popup->ShowPopup(0, [this] { ++closed; });
    EXPECT_FALSE(popup->btnOk->activeSelf());
    Wait(2.9f);
    EXPECT_TRUE(Shown());
    Wait(0.2f);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(closed, 1);
}

TEST_F(MiniGameStartPopup, ASelfCloseFromAnEarlierShowingDoesNotCutTheNextShort) {
    popup->isAutoHide = true;
    popup->ShowPopup(0, nullptr);
    Wait(2);
    popup->OnPopupClose();  // closed by the game before its delay ran out
    Wait(0.5f);
    popup->ShowPopup(1, [this] { ++closed; });
    Wait(1.5f);  // past the first showing's three seconds
    EXPECT_TRUE(Shown());
    EXPECT_EQ(closed, 0);
    Wait(1.6f);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(closed, 1);
}

}  // namespace
