// The traits quiz on the home scene: answers once per question, the outcome by the number of
// right answers, the trait credited within 0..100 and kept over a restart, and the navigation.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/StoreManager.h"
#include "core/TraitType.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frontend/HomeSceneFixture.h"
#include "frontend/TraitsQuizManager.h"

namespace {

using wm::GameObject;

constexpr int kIQ = static_cast<int>(TraitType::IQ);

// Plays a known quiz through the buttons of the home scene. Open must come before the helpers,
// because they look their objects up by path in the loaded scene; Play then replaces the quiz
// table and Answer presses the options.
class TraitsQuiz : public wm::test::HomeSceneFixture {
protected:
    // The home scene's quiz playing a quiz of three questions whose right answers are 0, 1, 2.
    TraitsQuizManager* Play() {
        auto* quiz = wm::World::FindByPath("GameManager/Quiz")->GetComponent<TraitsQuizManager>();
        std::vector<QuizData> questions;
        for (int i = 0; i < 3; ++i)
            questions.push_back(QuizData{i, "Q" + std::to_string(i), {"a", "b", "c"}, {i}});
        // With one quiz in the table and momytraitquizAmount at 1, that quiz counts as the
        // mother's, so StartQuiz(1) has exactly one to pick. The mother's quizzes are the last
        // ones in the table.
        quiz->quizes = {QuizScriptable{questions, kIQ, 1, 10, {"Win", "w"}, {"Narrow", "n"}, {"Lose", "l"}}};
        quiz->momytraitquizAmount = 1;
        quiz->StartQuiz(1);
        return quiz;
    }
    static std::string Text(const char* path) {
        return wm::World::FindByPath(std::string("GameManager/Quiz/") + path)->GetComponent<wm::Text>()->text;
    }
    static wm::Button* Option(int i) {
        return wm::World::FindByPath("GameManager/Quiz/Card/Item/Option" + std::to_string(i))->GetComponent<wm::Button>();
    }
    // Answers the questions in order, moving on after each but the last.
    void Answer(TraitsQuizManager* quiz, const std::vector<int>& answers) {
        for (size_t i = 0; i < answers.size(); ++i) {
            Option(answers[i])->Press();
            // The last answer finishes the quiz, so no move follows it. After the others, the
            // frames let the next question come into place before its option is pressed.
            if (i + 1 < answers.size()) {
                quiz->MoveItemNext();
                Frames(40);
            }
        }
        Frames(70);  // the popup's growth
    }
};

TEST_F(TraitsQuiz, TheOutcomeFollowsTheRightAnswersAndCreditsTheTrait) {
    struct Case {
        std::vector<int> answers;
        const char* title;
        const char* amount;
        int gain;
    };
    // The right answers are 0, 1, 2, so the cases score three, two, one and none: {0, 1, 0} misses
    // only the last question, {0, 0, 0} gets only the first. Two right still earn the full 10, one
    // earns nothing.
    const Case cases[] = {{{0, 1, 2}, "Win", "+10", 10},
                          {{0, 1, 0}, "Narrow", "+10", 10},
                          {{0, 0, 0}, "Lose", "+0", 0},
                          {{1, 0, 0}, "Lose", "+0", 0}};
    for (const Case& c : cases) {
        Open();
        // Read again for each case, so the check holds whatever the earlier cases have credited.
        // It needs a start of at most 90, since the credit is capped at 100.
        const int before = game->traitsPoints[kIQ];
        TraitsQuizManager* quiz = Play();
        EXPECT_EQ(Text("Card/Title"), "Momy Personality Quiz");
        Answer(quiz, c.answers);
        SCOPED_TRACE(c.title);
        EXPECT_TRUE(wm::World::FindByPath("GameManager/Quiz/Result")->activeSelf());
        EXPECT_FLOAT_EQ(wm::World::FindByPath("GameManager/Quiz/Result")->transform()->localScale().x, 1.0f);
        EXPECT_FALSE(wm::World::FindByPath("GameManager/Quiz/Card")->activeSelf());
        EXPECT_EQ(Text("Result/Title"), c.title);
        EXPECT_EQ(Text("Result/Amount"), c.amount);
        EXPECT_EQ(Text("Result/Trait"), "IQ");
        EXPECT_EQ(game->traitsPoints[kIQ], before + c.gain);
    }
}

TEST_F(TraitsQuiz, TheCreditStopsAtAHundredAndIsKeptOverARestart) {
    Open();
    // From 95, the 10 points of a win would make 105, which shows the cap at work.
    game->traitsPoints[kIQ] = 95;
    game->SaveTraitsData(kIQ, 0);
    Answer(Play(), {0, 1, 2});
    EXPECT_EQ(game->traitsPoints[kIQ], 100);
    // After the restart the value has to come from the saved data, not from the game object that
    // was credited.
    Reopen();
    Open();
    EXPECT_EQ(game->traitsPoints[kIQ], 100);
}

// An answer is final; going back shows it chosen with every answer locked; answering the last
// open question finishes the quiz wherever it stands.
TEST_F(TraitsQuiz, AnswersAreFinalAndTheLastOpenQuestionFinishesTheQuiz) {
    Open();
    TraitsQuizManager* quiz = Play();
    auto* previous = wm::World::FindByPath("GameManager/Quiz/Card/Previous")->GetComponent<wm::Button>();
    auto* next = wm::World::FindByPath("GameManager/Quiz/Card/Next")->GetComponent<wm::Button>();
    EXPECT_FALSE(previous->interactable());
    EXPECT_TRUE(next->interactable());
    // Leaves the first question open on purpose: it is the one that will finish the quiz at the
    // end of the test.
    quiz->MoveItemNext();
    Frames(40);
    Option(1)->Press();
    quiz->MoveItemNext();
    Frames(40);
    EXPECT_EQ(Text("Card/Number"), "3/3");
    EXPECT_TRUE(previous->interactable());
    EXPECT_FALSE(next->interactable());
    // This answers the last question by position, but the first is still open, so the result panel
    // stays hidden.
    Option(2)->Press();
    quiz->MoveItemPrevious();
    Frames(40);
    EXPECT_EQ(Text("Card/Item/Question"), "Q1");
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Option(i)->interactable()) << i;
    EXPECT_EQ(Option(1)->GetComponent<wm::Image>()->sprite, "quiz/option_selected");
    EXPECT_EQ(Option(0)->GetComponent<wm::Image>()->sprite, "quiz/option");
    // Calls the handler directly, past the locked button, to show that the manager itself refuses
    // a second answer.
    quiz->OnOptionClicked(0);
    EXPECT_EQ(quiz->quizes[0].quizdata[1].markedOptions[0], 1) << "not changed";
    EXPECT_FALSE(wm::World::FindByPath("GameManager/Quiz/Result")->activeSelf());
    quiz->MoveItemPrevious();
    Frames(40);
    Option(0)->Press();
    // Checked without running a frame: the press itself brings up the result, even on the first
    // question.
    EXPECT_TRUE(wm::World::FindByPath("GameManager/Quiz/Result")->activeSelf());
}

TEST_F(TraitsQuiz, TheShippedTableHoldsTwoMotherQuizzesAfterTheBabysEachAQuizToPlay) {
    Open();
    auto* quiz = wm::World::FindByPath("GameManager/Quiz")->GetComponent<TraitsQuizManager>();
    quiz->StartQuiz(0);  // the panel is hidden until the first quiz
    ASSERT_TRUE(quiz->gameObject()->activeSelf());
    // More than two quizzes means at least one is left for the baby beside the mother's two.
    ASSERT_GT(quiz->quizes.size(), 2u);
    const size_t mothers = static_cast<size_t>(quiz->momytraitquizAmount);
    EXPECT_EQ(mothers, 2u);
    for (size_t i = 0; i < quiz->quizes.size(); ++i) {
        const QuizScriptable& q = quiz->quizes[i];
        // The mother's quizzes must fill the end of the table: with five quizzes, indexes 3 and 4
        // would need a nonzero baseTraitid and 0 to 2 a zero one.
        EXPECT_EQ(q.baseTraitid != 0, i >= quiz->quizes.size() - mothers) << i;
        EXPECT_GE(q.quizdata.size(), 2u) << i;
        EXPECT_GT(q.traitAmount, 0) << i;
        for (const QuizData& d : q.quizdata)
            for (int right : d.correctOptions) EXPECT_LT(right, static_cast<int>(d.choiceOptions.size())) << i;
    }
    // Each start comes while the quiz before it is unfinished, so StartQuiz must also replace a
    // running quiz and its title.
    for (int type : {0, 1}) {
        quiz->StartQuiz(type);
        EXPECT_EQ(Text("Card/Title"), type == 0 ? "Baby Personality Quiz" : "Momy Personality Quiz");
    }
}

}  // namespace
