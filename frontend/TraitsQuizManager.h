#pragma once
// Stand-in of the personality quiz, as far as the game manager calls it: it notes the quiz
// type it was started with and shows itself.

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"

class TraitsQuizManager : public wm::MonoBehaviour {
    WM_COMPONENT(TraitsQuizManager, wm::MonoBehaviour)
public:
    void StartQuiz(int type) {
        startedType = type;
        gameObject()->SetActive(true);
    }

    int startedType = -1;  // the last quiz type started, -1 before any
};
