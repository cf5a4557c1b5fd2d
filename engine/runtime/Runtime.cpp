/*
 * Joins the engine's modules and drives them through each frame. Init installs them once, Boot
 * loads the first scene with its awakes held back, and the first Frame lets them go. After that
 * Frame runs the world, coroutines, delayed calls and hooks in a fixed order that game code can
 * depend on. ResetAll returns the state to a fresh start but keeps the installed hooks.
 */
#include "engine/anim/Animators.h"
#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/core/Event.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/StaticReset.h"
#include "engine/core/World.h"
#include "engine/coroutine/CoroutineScheduler.h"
#include "engine/hud/Hud.h"
#include "engine/input/Input.h"
#include "engine/invoke/DelayedCalls.h"
#include "engine/nav/NavMesh.h"
#include "engine/net/Net.h"
#include "engine/particles/Particles.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PrefsStorage.h"
#include "engine/render/RenderData.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/BuildList.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiModule.h"

namespace wm {

namespace {
// Set by Boot, cleared by the next Frame or by ResetAll.
bool heldForBoot = false;
bool installed = false;
}  // namespace

void Runtime::Init() {
    // Boot and ResetAll both call this; a second run would add the frame hooks again and update
    // tweens twice a frame.
    if (installed) return;
    installed = true;
    // Each engine module with work in the frame adds its Install() here.
    Net::Install();
    Platform::Install();
    PrefsStorage::Install();
    FrameHooks::Add(FramePhase::Tweens, [] { TweenManager::Update(); });
    Resources::Install();
    Animators::Install();
    FrameHooks::Add(FramePhase::Animators, Animators::UpdateAll);
    Audio::Install();
    FrameHooks::Add(FramePhase::EndOfFrame, Audio::Update);
    RenderData::Install();
    FrameHooks::Add(FramePhase::EndOfFrame, RenderData::Update);
    Physics::Install();
    NavMesh::Install();
    Particles::Install();
    Input::Install();
    UiModule::Install();
    Hud::Install();
}

void Runtime::Boot(const SceneEntry& first) {
    Init();
    // Must come before the load, so that the scene's objects wait for the first Frame to wake.
    World::HoldAwake();
    heldForBoot = true;
    SceneManager::LoadNow(first, LoadSceneMode::Single);
}

void Runtime::Frame(float unscaledDelta) {
    Time::BeginFrame(unscaledDelta);
    // Comes after BeginFrame, so the awakes run with this frame's time already set.
    if (heldForBoot) {
        heldForBoot = false;
        World::ReleaseAwake();
    }
    FrameHooks::Run(FramePhase::Input);

    World::RunStarts();
    // May run no times or several in one frame, depending on the time gathered.
    while (Time::NextFixedStep()) {
        World::RunFixedUpdate();
        FrameHooks::Run(FramePhase::FixedStep);
        CoroutineScheduler::RunAfterFixedStep();
        // Objects made during a step get their start before the next step.
        World::RunStarts();
    }
    Time::EndFixedSteps();
    FrameHooks::Run(FramePhase::AfterFixedSteps);

    World::RunStarts();
    World::RunUpdate();
    CoroutineScheduler::RunAfterUpdate();
    DelayedCalls::RunDue();
    FrameHooks::Run(FramePhase::Tweens);
    FrameHooks::Run(FramePhase::Animators);
    // Follows tweens and animators, so late updates see what those moved this frame.
    World::RunLateUpdate();

    CoroutineScheduler::RunEndOfFrame();
    // Destroys come before pending scene changes, and both before the Render hooks, so drawing
    // comes after the frame's changes.
    World::RunDestroys();
    SceneManager::ProcessPending();
    FrameHooks::Run(FramePhase::EndOfFrame);
    FrameHooks::Run(FramePhase::Render);
}

// A paused application may be killed without another frame: what the game did in its pause
// and quit handlers is written before these return.
void Runtime::ApplicationPause(bool paused) {
    World::ApplicationPause(paused);
    Platform::Flush();
}
void Runtime::ApplicationQuit() {
    World::ApplicationQuit();
    Platform::Flush();
}

// Leaves `installed` set, so a later Init does nothing.
void Runtime::Shutdown() {
    PrefsStorage::Reset();
    Net::Reset();
    Platform::Reset();
    Audio::Reset();
}

void Runtime::ResetAll() {
    // Ensures the modules are installed even when nothing was booted. Their hooks are not cleared
    // below, which matches `installed` staying true.
    Init();
    heldForBoot = false;  // the world's reset drops what the boot held, without waking it
    StaticReset::ResetAll();
    CoroutineScheduler::Reset();
    DelayedCalls::Reset();
    TweenManager::Reset();
    PrefsStorage::Reset();
    Resources::Reset();
    SceneManager::Reset();
    BuildList::Reset();
    World::Reset();
    Physics::Reset();
    NavMesh::Reset();
    EventBase::ClearAll();
    Time::Reset();
    Random::Reset();
    Log::Reset();
    Application::Reset();
    Net::Reset();
    Platform::Reset();
    Animators::Reset();
    Audio::Reset();
    RenderData::Reset();
    Input::Reset();
    UiModule::Reset();
}

}  // namespace wm
