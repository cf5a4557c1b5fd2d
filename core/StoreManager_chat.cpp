// Story chats and cut-scenes: the chat object of each plan start, the plan's chat
// cut-scene player kept under the game manager, and the intro player's removal.

#include "core/PlayerCalls.h"
#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "core/VideoPlayingControl.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace {
// Runs a story plan's chat and the cut-scene that belongs to it. ShowChatDialog3d puts a fresh
// chat object in place of the last one and hands the callbacks to PlayerCalls, or to RetryChat
// when the new object holds no chat yet. PrepareCUtScene must have made the player before
// PlayChatCutScene can use it. That playback silences the bgMusic which ShowChatDialog3d stored,
// and starts it again at the end.
constexpr float kChatRetryDelay = 0.5f;
constexpr const char* kChatTemplate = "Chating3D";
constexpr int kVisibleParts = 2;  // the cut-scene player's first children

// The loop is bounded by the real child count too, so a player with a single child has just that
// one switched.
void ShowParts(wm::GameObject* player, bool shown) {
    const auto& children = player->transform()->children();
    for (int i = 0; i < kVisibleParts && i < static_cast<int>(children.size()); ++i)
        children[static_cast<size_t>(i)]->gameObject()->SetActive(shown);
}
}  // namespace

// Returns -1 for a plan outside the table, which PrepareCUtScene takes as "no cut-scene".
int StoreManager::CutScenePosition() const {
    const int plan = VariableConstants::CURRENT_STORY_LEVEL;
    if (plan < 0 || plan >= static_cast<int>(sl_cs_pos.size())) return -1;
    return sl_cs_pos[static_cast<size_t>(plan)].playAtPosition;
}

void StoreManager::ShowChatDialog3d(int chat_id, Call onStart, Call onEnd,
                                    std::function<void(const std::string&)> onMessageEvent, wm::AudioSource* bgSound) {
    if (chat_dialog) wm::DestroyImmediate(chat_dialog.get());
    bgMusic = bgSound;
    chat_dialog = wm::Instantiate(wm::Resources::Load<wm::Prefab>(kChatTemplate));
    if (PlayerCalls::HoldsChat(chat_dialog.get())) {
        PlayerCalls::Show3dChatingDialog(chat_dialog.get(), chat_id, std::move(onStart), std::move(onEnd),
                                         std::move(onMessageEvent), CutScenePosition());
        return;
    }
    // The callbacks are still whole here, because the branch that moves them away has already
    // returned.
    StartCoroutine(RetryChat(chat_id, std::move(onStart), std::move(onEnd), std::move(onMessageEvent)));
}

wm::Coroutine StoreManager::RetryChat(int chat_id, Call onStart, Call onEnd,
                                      std::function<void(const std::string&)> onMessageEvent) {
    co_await wm::WaitForSeconds{kChatRetryDelay};
    // The wait makes no second object: the one made by ShowChatDialog3d is simply asked again.
    if (!PlayerCalls::HoldsChat(chat_dialog.get())) {
        // Without a chat the level must still start: the chat counts as over.
        wm::Log::Error("story chat " + std::to_string(chat_id) + ": no chat object from '" + kChatTemplate + "'");
        if (onStart) onStart();
        VariableConstants::SetISCHAT_LEVEL(true);
        if (onEnd) onEnd();
        co_return;
    }
    // A late chat is shown with -1, the value CutScenePosition gives when a plan has no cut-scene.
    PlayerCalls::Show3dChatingDialog(chat_dialog.get(), chat_id, std::move(onStart), std::move(onEnd),
                                     std::move(onMessageEvent), -1);
}

void StoreManager::PrepareCUtScene() {
    // Works at the plan's place 0 alone, and an existing player is kept, so a repeated call does
    // not make a second one.
    if (VariableConstants::CURRENT_LEVEL_ID_OF_LP != 0 || mChatCutscene) return;
    const int plan = VariableConstants::CURRENT_STORY_LEVEL;
    if (CutScenePosition() == -1) return;
    // The plan is a valid index here, since CutScenePosition returns -1 for a plan outside the
    // table.
    const int video = sl_cs_pos[static_cast<size_t>(plan)].videoIndex;
    if (video < 0 || video >= static_cast<int>(videosNames.size())) {
        wm::Log::Error("story plan " + std::to_string(plan) + ": no cut-scene video " + std::to_string(video));
        return;
    }
    selectVideoPath = videosNames[static_cast<size_t>(video)];
    mChatCutscene = wm::Instantiate(chatPlayerPrefab, transform());
}

void StoreManager::PlayChatCutScene(Call start, Call stop, std::function<void(float)> progress) {
    if (!mChatCutscene) return;
    auto* control = mChatCutscene->GetComponent<VideoPlayingControl>();
    if (!control) return;
    // The callbacks run later and test these references, so they skip whichever object is gone by
    // then and still call the caller's own function.
    wm::Ref<StoreManager> self(this);
    wm::Ref<wm::GameObject> player = mChatCutscene;
    auto onStart = [self, player, start = std::move(start)] {
        if (player) ShowParts(player.get(), true);
        if (self && self->bgMusic) self->bgMusic->Stop();
        if (start) start();
    };
    auto onStop = [self, player, stop = std::move(stop)] {
        if (player) ShowParts(player.get(), false);
        if (self && self->bgMusic) self->bgMusic->Play();
        if (stop) stop();
    };
    control->PlayChatCutSceneVideo(std::move(onStart), std::move(onStop), std::move(progress));
}

// This concerns mCutScene; the chat player in mChatCutscene is left alone.
void StoreManager::DeleteVideo() {
    if (mCutScene) wm::DestroyImmediate(mCutScene.get());
}
