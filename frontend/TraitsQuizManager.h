#pragma once
// The personality quiz about the baby or the mother: one question at a time on a sliding card,
// each answered once, and when all are answered a result popup that credits the quiz's trait
// (kept in 0..100 by the game manager). The quizzes come from a shipped table file.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/QuizScriptable.h"

class TraitsQuizManager : public wm::MonoBehaviour {
    WM_COMPONENT(TraitsQuizManager, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    wm::Ref<wm::Button> btnPrevious, btnNext;
    wm::Ref<wm::Transform> pointNext, pointPrevious, pointCenter;
    wm::Ref<wm::Text> txtQuestionNo, txtTile, txtQuestion;
    std::vector<wm::Ref<wm::Button>> options;
    std::string selectedSprite, defaultSprite;
    std::string quizTable;  // the table file of `quizes`
    std::vector<QuizScriptable> quizes;  // the baby's first, the mother's last `momytraitquizAmount`
    wm::Ref<wm::Transform> currentItem;
    int currentQuizNo = 0, questionNo = 0;
    wm::Ref<wm::GameObject> traitsCompletePanel, quizPanel;
    wm::Ref<wm::Text> completeTitle, completeDescription, txtTraitName, txtTraitAmount;
    wm::Ref<wm::Image> traitIcon;
    bool isWinner = false, isNormalWinner = false, isQuizCompleted = false;
    std::string babyTraitsTitle = "Baby Personality Quiz", momyTraitsTitle = "Momy Personality Quiz";
    int momytraitquizAmount = 2;
    wm::Ease easType = wm::Ease::OutBack;

    void Awake() override;
    void OnEnable() override;

    void StartQuiz(int type);
    void SetQuizData();
    void RestQuiz();
    void UpdateValues();
    void SetBtnsState();
    void SetButtons(bool val);
    void MoveItemNext();
    void MoveItemPrevious();
    void OnOptionClicked(int val);
    void OnExit();
    void OnTaptoContinue();
    bool IsQuizCompleted();
    bool IsQuizSuccess();
    // The quiz being played, or null when the table holds none.
    QuizScriptable* currentQuiz();

private:
    void LoadQuizzes();
    void OnShowCompletePopup();
    void SetupTraitData();
    void Slide(int step, wm::Transform* outTowards, wm::Transform* inFrom);
    void ShowOption(size_t i, bool answered, int chosen);
};
