#include "frontend/SafeArea.h"

#include "core/FrontendCalls.h"

WM_REGISTER_COMPONENT(SafeArea)

namespace {
// Core asks through its own calls; these are the SafeArea's answers.
const bool hooked [[maybe_unused]] =
    FrontendCalls::SafeAreaMarked.Set([] { return &SafeArea::onSafeAreaMarked; });
}  // namespace
