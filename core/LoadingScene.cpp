/*
 * Loads the stored scene in the background and holds its activation back while a bar fills. Start
 * launches the load and the first fill, Poll alternates short fills with delayed rechecks until
 * the load is far enough along, and Finish fades to black before letting the scene in. Without a
 * bar the scene is let in at once, and without a black image the fade is skipped.
 */
#include "core/LoadingScene.h"

#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tweens.h"

WM_REGISTER_COMPONENT(LoadingScene)

void LoadingScene::visit(wm::FieldVisitor& v) {
    v.field("blackscreen", blackscreen);
    v.field("wait", wait);
}

void LoadingScene::Start() {
    scene_no = wm::PlayerPrefs::GetInt(VariableConstants::SCENE_NO, 0);
    if (StoreManager* game = StoreManager::Instance()) innerbar = game->bar.get();
    wm::Time::SetTimeScale(1);
    async = wm::SceneManager::LoadSceneAsync(scene_no);
    if (!async) return;
    async->allowSceneActivation = false;
    if (!innerbar) {
        AllowActivation();
        return;
    }
    FillTo(0.3f, 2, [this] { Poll(); });
}

void LoadingScene::FillTo(float fill, float seconds, std::function<void()> then) {
    wm::Ref<wm::Image> bar = innerbar;
    // The callbacks passed as `then` capture a bare `this`, so they run only if this reference
    // still finds the component when the tween ends.
    wm::Ref<LoadingScene> self(this);
    wm::Tweens::To<float>(
        bar.get(), [bar] { return bar ? bar->fillAmount() : 0.0f; },
        [bar](float f) {
            if (bar) bar->SetFillAmount(f);
        },
        fill, seconds)
        ->OnComplete([self, then = std::move(then)] {
            if (self) then();
        });
}

void LoadingScene::Poll() {
    if (!async) return;
    // From 0.9 on the load counts as ready. With the default wait, 5 seconds of filling, 1 of
    // waiting and 1 of fading still follow.
    if (async->progress() >= 0.9f) {
        FillTo(1, 5, [this] { Invoke("Finish", wait); });
        return;
    }
    wm::Log::Info("AsynProgressu" + std::to_string(async->progress()));
    // At progress 0.5 the bar takes one second to reach 0.5, and the next poll comes half a second
    // later.
    FillTo(async->progress(), 1, [this] { Invoke("Poll", 0.5f); });
}

void LoadingScene::Finish() {
    if (!blackscreen) {
        AllowActivation();
        return;
    }
    wm::Ref<wm::Image> black = blackscreen;
    wm::Ref<LoadingScene> self(this);
    wm::Tweens::To<float>(
        black.get(), [black] { return black ? black->color.a : 0.0f; },
        [black](float a) {
            if (!black) return;
            wm::Color c = black->color;
            c.a = a;
            black->color = c;
        },
        1.0f, 1)
        ->OnComplete([self] {
            if (self) self->AllowActivation();
        });
}

void LoadingScene::AllowActivation() {
    if (async) async->allowSceneActivation = true;
}
