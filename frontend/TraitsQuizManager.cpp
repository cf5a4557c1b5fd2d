#include "frontend/TraitsQuizManager.h"

#include "core/FrontendCalls.h"

WM_REGISTER_COMPONENT(TraitsQuizManager)

namespace {
// Core asks through its own calls; these are the TraitsQuizManager's answers.
const bool hooked [[maybe_unused]] =
    FrontendCalls::StartQuiz.Set(&OnComponent<&TraitsQuizManager::StartQuiz, int>);
}  // namespace
