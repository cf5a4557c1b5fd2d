/*
 * Puts a random quote on the hub's completion text and passes the rating answer on, recording it
 * when an earlier count is saved.
 */
#include "chapters/common/HubChapter.h"

#include "chapters/house/MsgArray.h"
#include "core/VariableConstants.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "frontend/AppRating.h"

namespace hub_chapter {

void ShowCompletionQuote() {
    auto* quotes = MsgArray::Instance();
    auto* hub = DialogUtils::Instance();
    if (!quotes || !hub || !hub->msgTxt_complete) return;
    const int quote = wm::Random::Range(3, 20);
    // With 10 quotes and a draw of 12 the text stays as it was.
    if (quote < static_cast<int>(quotes->level_complete_msgs.size()))
        hub->msgTxt_complete->text = quotes->level_complete_msgs[static_cast<size_t>(quote)];
}

void RateUs(int& hasRated) {
    using VC = VariableConstants;
    // A count of 0 leaves the flag unset, yet the rating call still runs.
    if (wm::PlayerPrefs::GetInt(VC::RATE_COUNT, 0) > 0) {
        wm::PlayerPrefs::SetInt(VC::RATE, 1);
        hasRated = 1;
    }
    AppRating::RateUs();
}

}  // namespace hub_chapter
