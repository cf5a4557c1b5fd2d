#pragma once
// What the hub chapters (the hospital, its level menu, the supermarket) hear alike: the hub's
// answers, its click sound, the countdown's tick, the level menu's choice and the bars' start
// and end, for as long as the controller lives.

#include <vector>

#include "chapters/shopping/LevelItem_Shoping.h"
#include "core/CountDownTimer.h"
#include "core/DialogUtils.h"
#include "core/ProgressUtils.h"
#include "engine/core/Ref.h"

namespace hub_chapter {

// `onProgress(controller, status)` answers the bars; the returned ids mark the controller as
// subscribed.
template <class C, class OnProgress>
std::vector<int> SubscribeHubEvents(C& c, OnProgress onProgress) {
    wm::Ref<C> self(&c);
    return {
        DialogUtils::OnCallback.Subscribe(
            [self](DialogUtils::CallbackType type) { if (self) self->OnDialogUtilsCallback(type); }, &c),
        DialogUtils::ClickSound.Subscribe([self] { if (self) self->OnSoundClick(); }, &c),
        CountDownTimer::PlayTickTockSound.Subscribe([self] { if (self) self->PlayTikTokSound(); }, &c),
        LevelItem_Shoping::OnlevelSelect.Subscribe([self] { if (self) self->OnLevelSelected(); }, &c),
        ProgressUtils::OnProgressResponse.Subscribe(
            [self, onProgress](ProgressUtils::Progress_Status status) { if (self) onProgress(*self, status); }, &c),
    };
}

template <class C>
void UnsubscribeHubEvents(C& c) {
    DialogUtils::OnCallback.UnsubscribeOwner(&c);
    DialogUtils::ClickSound.UnsubscribeOwner(&c);
    CountDownTimer::PlayTickTockSound.UnsubscribeOwner(&c);
    LevelItem_Shoping::OnlevelSelect.UnsubscribeOwner(&c);
    ProgressUtils::OnProgressResponse.UnsubscribeOwner(&c);
}

}  // namespace hub_chapter
