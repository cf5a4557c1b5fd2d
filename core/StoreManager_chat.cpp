// The story chats and the plan's chat cut-scene. Until the 3-D chat is built, a chat only
// opens and closes: it starts at once and ends on the next frame, as a skipped chat would.

#include "core/StoreManager.h"
#include "core/VariableConstants.h"

void StoreManager::ShowChatDialog3d(int, Call onStart, Call onEnd, std::function<void(const std::string&)>,
                                    wm::AudioSource*) {
    if (onStart) onStart();
    StartCoroutine(EndChatNextFrame(std::move(onEnd)));
}

wm::Coroutine StoreManager::EndChatNextFrame(Call onEnd) {
    co_await wm::NextFrame{};
    VariableConstants::SetISCHAT_LEVEL(true);
    if (onEnd) onEnd();
}

// A plan's own chat cut-scene comes with the 3-D chat; no plan has one yet.
void StoreManager::PrepareCUtScene() {}
