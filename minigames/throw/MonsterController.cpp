/*
 * Runs the boss fight from shortly after Start until BankKro. StartAfterDelay loads the stats,
 * switches the UI and the weapon to boss mode, then starts the sway tween and the throwing
 * coroutine. Flinch pauses the tween and stops the coroutine, and ResetMonster brings both back.
 * throwing_ tells whether generateCo may still be stopped, while generate is the lasting switch
 * that BankKro turns off.
 */
#include "minigames/throw/MonsterController.h"

#include "core/SetShown.h"
#include "engine/anim/Animator.h"
#include "engine/core/ObjectSerializer.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "minigames/throw/GameManager.h"
#include "minigames/throw/ReferenceManager.h"
#include "minigames/throw/ThrowAtTargeT.h"
#include "minigames/throw/ThrowWeaponController.h"
#include "minigames/throw/UiManager.h"

namespace ThrowGame {

WM_REGISTER_COMPONENT(MonsterController)

namespace {
constexpr int kShortestGap = 5, kLongestGap = 7;  // whole seconds between two throws
constexpr float kRecoverSeconds = 1;  // no hit clip to end on: it recovers after this

void ShowParentOf(const wm::Ref<wm::Text>& text, bool shown) {
    if (text && text->transform()->parent()) text->transform()->parent()->gameObject()->SetActive(shown);
}

void Trigger(wm::GameObject* boss, const char* name) {
    if (auto* anim = boss->GetComponent<wm::Animator>()) anim->SetTrigger(name);
}
}  // namespace

// These strings must match the ones passed to Invoke and CancelInvoke, which find the methods by
// name.
void MonsterController::BindMethods(wm::MethodTable& t) {
    t.Add("StartAfterDelay", &MonsterController::StartAfterDelay);
    t.Add("BankKro", &MonsterController::BankKro);
    t.Add("ResetMonster", &MonsterController::ResetMonster);
}

void MonsterController::visit(wm::FieldVisitor& v) {
    v.field("monsterCategory", monsterCategory);
    v.field("rightHand", rightHand);
    v.field("forcePoint", forcePoint);
    v.field("moveDistance", moveDistance);
    v.field("moveDistanceTime", moveDistanceTime);
    v.field("filler", filler);
    v.field("generate", generate);
}

void MonsterController::Start() { Invoke("StartAfterDelay", kStartDelay); }

void MonsterController::StartAfterDelay() {
    if (auto* m = GameManager::Instance()) {
        const bool second = monsterCategory == MonsterCategory::Monster_B2;
        power = static_cast<float>(second ? m->B2_power : m->B1_power);
        reward = second ? m->B2_reward : m->B1_reward;
    }
    if (auto* ui = UiManager::Instance()) {
        ShowParentOf(ui->opponentsCountText, false);
        ShowParentOf(ui->cashText, false);
        if (ui->playerFiller && ui->playerFiller->transform()->parent())
            ui->playerFiller->transform()->parent()->gameObject()->SetActive(true);
    }
    if (auto* weapon = ThrowWeaponController::Instance()) {
        weapon->StopMovement();
        weapon->bossLevel = true;
        // Scales the current speeds in place, so each call compounds: 10 becomes 13, and a second
        // call would make it 16.9.
        weapon->weaponThrowSpeed *= kBossSpeedUp;
        weapon->weaponPullBackSpeed *= kBossSpeedUp;
        weapon->movementLocked = false;
    }
    // Sways endlessly between the starting x and moveDistance below it: with the defaults, from x
    // 10 to 6 in two seconds and back in two more.
    const glm::vec3 at = transform()->position();
    tween = wm::Tweens::Move(transform(), at - glm::vec3(moveDistance, 0, 0), moveDistanceTime)
                ->SetLoops(-1, wm::LoopType::Yoyo)
                ->SetTarget(transform());
    throwing_ = true;
    generateCo = StartCoroutine(generateAndThrowItem());
}

wm::Coroutine MonsterController::generateAndThrowItem() {
    while (generate) {
        // Throws before waiting, so an item leaves at once whenever the coroutine starts, also
        // after a recovery.
        ThrowOneItem();
        // The upper bound is exclusive for whole numbers, hence the + 1 that lets 7 come up.
        co_await wm::WaitForSeconds{static_cast<float>(wm::Random::Range(kShortestGap, kLongestGap + 1))};
    }
    co_await wm::NextFrame{};
    throwing_ = false;
}

void MonsterController::ThrowOneItem() {
    auto* refs = ReferenceManager::Instance();
    if (!refs || refs->itemsToThrow.empty() || !rightHand) return;
    wm::GameObject* item = refs->itemsToThrow[wm::Random::Range(0, static_cast<int>(refs->itemsToThrow.size()))].get();
    if (!item) return;
    // Tagged before copying so that the copy carries the tag; the shared source item keeps it too.
    item->SetTag("monsterWeapon");
    wm::GameObject* copy = wm::Instantiate(item, rightHand.get());
    copy->transform()->SetPosition(rightHand->position());
    copy->transform()->SetRotation({1, 0, 0, 0});
    copy->AddComponent<ThrowAtTargeT>();
    currentItem = copy;
    Trigger(gameObject(), "throw");
    wm::Destroy(copy, kItemLife);
    // Switched on last, once it is placed and has its script, so a source kept inactive still
    // gives a visible item.
    copy->SetActive(true);
    ++thrown;
}

void MonsterController::BankKro() {
    if (auto* ui = UiManager::Instance()) ui->HidePlayerHealth();
    // Only an item still in the hand is removed here; one that has left it runs out its kItemLife.
    if (currentItem && currentItem->transform()->parent() == rightHand.get()) wm::Destroy(currentItem.get());
    generate = false;
    if (throwing_) StopCoroutine(generateCo);
    throwing_ = false;
    // Drops a recovery that Flinch may have queued, so the boss stays stopped.
    CancelInvoke("ResetMonster");
    if (tween) tween->Kill();
}

void MonsterController::Flinch() {
    Trigger(gameObject(), "hit");
    if (tween) tween->Pause();
    if (throwing_) StopCoroutine(generateCo);
    throwing_ = false;
    Invoke("ResetMonster", kRecoverSeconds);
}

void MonsterController::ResetMonster() {
    if (!generate) return;
    if (tween) tween->Play();
    // Two hits half a second apart queue two recoveries; the later one stops the loop the first
    // began, so two never throw side by side.
    if (throwing_) StopCoroutine(generateCo);
    throwing_ = true;
    generateCo = StartCoroutine(generateAndThrowItem());
}

}  // namespace ThrowGame
