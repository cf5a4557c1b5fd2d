// The cots game's hint: shown from the start until the first delivery, hidden at the step after
// each action, back after the player stays idle past its duration; its text counts the cots left.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "frontend/ChildCarePopupHandler.h"
#include "minigames/arcade/GameManager.h"
#include "support/EngineFixture.h"

namespace {

class ChildCareHint : public wm::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        cots = wm::GameObject::Create("Cots")->AddComponent<DiaperGame::GameManager>();
        auto* card = wm::GameObject::Create("Hint");
        card->AddComponent<wm::RectTransform>();
        hint = card->AddComponent<InstructionController>();
        hint->txtMsg = wm::GameObject::Create("Text", card->transform())->AddComponent<wm::Text>();
        hint->target = {0, 200};
        handler = wm::GameObject::Create("Handler")->AddComponent<ChildCarePopupHandler>();
        handler->instructionController = hint;
    }
    DiaperGame::GameManager* cots = nullptr;
    InstructionController* hint = nullptr;
    ChildCarePopupHandler* handler = nullptr;
};

TEST_F(ChildCareHint, ShowsUntilTheFirstDeliveryThenAfterIdleTime) {
    Frames(2);
    EXPECT_TRUE(hint->isShowing) << "from the first step";
    ChildCarePopupHandler::isStartTime = false;  // the first delivery
    ChildCarePopupHandler::currentTime = 0;      // a player action
    Frames(61);
    EXPECT_FALSE(hint->isShowing);
    // 0.5 idle a step: past 2.5 at the seventh step after the action.
    for (int step = 2; step <= 6; ++step) {
        Frames(60);
        EXPECT_FALSE(hint->isShowing) << step;
    }
    Frames(60);
    EXPECT_TRUE(hint->isShowing);
}

TEST_F(ChildCareHint, ADeliveryWithFourCotsLeftTellsTheCountAtTheNextStep) {
    Frames(2);
    cots->remainingCots = 4;
    ChildCarePopupHandler::setInstructionText = true;
    EXPECT_EQ(hint->txtMsg->text, "");
    Frames(61);
    EXPECT_EQ(hint->txtMsg->text, "Numbers of remaining babies 4");
    EXPECT_FALSE(ChildCarePopupHandler::setInstructionText);
}

}  // namespace
