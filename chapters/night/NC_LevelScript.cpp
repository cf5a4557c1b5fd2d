/*
 * Runs the staging hooks when a level's object is enabled, loads that level's props and gives
 * derived scripts short helpers for common scene changes. OnEnable calls the first-time hook, then
 * the every-time hook. LoadLevelData waits through Invoke and reaches LoadLevelDataNow by its
 * bound name, which builds a path from the NC_Level beside the script. The helpers keep no state
 * and do nothing when the object or component they need is absent.
 */
#include "chapters/night/NC_LevelScript.h"

#include "chapters/night/NC_Baby.h"
#include "chapters/night/NC_LevelManager.h"
#include "chapters/night/NC_Level.h"
#include "chapters/night/NC_ReferenceManager.h"
#include "chapters/night/NC_UIManager.h"
#include "chapters/night/SoundManager_Main.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"

WM_REGISTER_COMPONENT(NC_LevelScript)

void NC_LevelScript::BindMethods(wm::MethodTable& t) {
    t.Add("OnLevelInit", &NC_LevelScript::OnLevelInit);
    t.Add("OnLevelSkip", &NC_LevelScript::OnLevelSkip);
    t.Add("OnStepEnd", &NC_LevelScript::OnStepEnd);
    t.Add("LoadLevelData", &NC_LevelScript::LoadLevelData);
    t.Add("LoadLevelDataNow", &NC_LevelScript::LoadLevelDataNow);
}

void NC_LevelScript::OnEnable() {
    // The exchange returns the old flag while setting it, so the first enable alone runs
    // OnFirstShow, and ahead of OnEveryShow.
    if (!std::exchange(shown_, true)) OnFirstShow();
    OnEveryShow();
}

void NC_LevelScript::LoadLevelDataNow() {
    const NC_Level* level = GetComponent<NC_Level>();
    if (!level || level->_id < 0) {
        wm::Log::Warning("night: a level without a fit id loads no props");
        return;
    }
    // An _id of 3 gives "LevelProbs_3"; 0 is accepted, negative ids were turned away above.
    const std::string path = levelData + std::to_string(level->_id);
    auto prefab = wm::Resources::Load<wm::Prefab>(path);
    if (!prefab) {
        wm::Log::Warning("night: no props \"" + path + "\" to load");
        return;
    }
    // The props become children of the level's object, so they show, hide and move with it.
    levelProbs = wm::Instantiate(prefab, transform());
}

NC_LevelManager* NC_LevelScript::Manager() { return NC_LevelManager::Instance(); }
NC_ReferenceManager* NC_LevelScript::Refs() { return NC_ReferenceManager::Instance(); }
SoundManager_Main* NC_LevelScript::Sounds() { return SoundManager_Main::Instance(); }

NC_Baby* NC_LevelScript::Baby() {
    auto* refs = Refs();
    return refs && refs->baby ? refs->baby->GetComponent<NC_Baby>() : nullptr;
}

void NC_LevelScript::Cover(bool up) {
    if (auto* ui = NC_UIManager::Instance()) up ? ui->HideCFCanvas() : ui->ShowCFCanvas();
}

void NC_LevelScript::BabyCry(bool val) {
    if (auto* baby = Baby()) baby->SetBabyCryAnim(val);
}

void NC_LevelScript::SetBlend(wm::GameObject* object, float value) {
    // The renderer may be on the object or below it; a missing material ends the call quietly.
    auto* renderer = object ? object->GetComponentInChildren<wm::Renderer>() : nullptr;
    if (auto material = renderer ? renderer->material() : nullptr) material->SetFloat("_Blend", value);
}

void NC_LevelScript::ShowChild(wm::GameObject* object, int index, bool shown) {
    if (object && index >= 0 && index < object->transform()->childCount())
        object->transform()->GetChild(index)->gameObject()->SetActive(shown);
}

void NC_LevelScript::SetCollider(wm::GameObject* object, bool enabled) {
    if (auto* collider = object ? object->GetComponent<wm::Collider>() : nullptr) collider->SetEnabled(enabled);
}

void NC_LevelScript::SetOpen(wm::GameObject* object, bool open) {
    if (auto* anim = object ? object->GetComponent<wm::Animator>() : nullptr) anim->SetBool("isOpen", open);
}

void NC_LevelScript::CloseWardrobe() {
    auto* refs = Refs();
    if (!refs || !refs->wardrobe_dr) return;
    SetOpen(refs->wardrobe_dr.get(), false);
    wm::Transform* parent = refs->wardrobe_dr->transform()->parent();
    // Child 3 is the fourth, hence the test for more than three children. Without a wardrobe door
    // in the holder neither door is touched.
    if (parent && parent->childCount() > 3) SetOpen(parent->GetChild(3)->gameObject(), false);
}

void NC_LevelScript::SleepingBaby() {
    if (auto* manager = Manager()) manager->ShowBabyClothes(true);
    // The clothes do not depend on the baby component: each half runs if its own object is there.
    if (auto* baby = Baby()) {
        baby->SetBabySleepAnim(true);
        baby->ShowBabyBlanket(true);
    }
}

void NC_LevelScript::PlayClip(size_t clip, float volume) {
    if (auto* sounds = Sounds()) sounds->PlaySoundAtPlayerPosition(sounds->ClipAt(clip), volume);
}
