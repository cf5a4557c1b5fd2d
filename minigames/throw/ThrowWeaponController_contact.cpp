/*
 * Decides what a touch does to the weapon, to opponents and to the level. Solid contacts go to
 * ContactRules, which chooses by layer; trigger touches go to TriggerRules, which chooses by tag
 * or layer and may wait, so objects are held in Refs and tested again afterwards. A counted hit on
 * an opponent or the boss lowers its health fill and turns the weapon with SetPullBack. Opponent
 * hits also leave lockCollision, curentOpponent and continueMovement for ArriveHome, which starts
 * ReactivateOpponent for a survivor or sends the rig on after a cleared group.
 */
#include <algorithm>
#include <string>

#include "core/ServiceCalls.h"
#include "core/VariableConstants.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "minigames/throw/ArmourReferences.h"
#include "minigames/throw/BossHere.h"
#include "minigames/throw/ExplodeObject.h"
#include "minigames/throw/GameManager.h"
#include "minigames/throw/MonsterController.h"
#include "minigames/throw/MoveObject.h"
#include "minigames/throw/OpponentController.h"
#include "minigames/throw/OpponentsGroupsReferences.h"
#include "minigames/throw/OpponentsgroupManager.h"
#include "minigames/throw/ReferenceManager.h"
#include "minigames/throw/SoundManager.h"
#include "minigames/throw/ThrowAtTarget.h"
#include "minigames/throw/ThrowWeaponController.h"
#include "minigames/throw/TriggerExplosion.h"
#include "minigames/throw/UiManager.h"
#include "minigames/throw/explosionNew.h"

namespace ThrowGame {

using VC = VariableConstants;

namespace {
constexpr int kGroundLayer = 0, kWallLayer = 14, kFinisherLayer = 16, kThrownLayer = 18, kBossLayer = 19,
              kTurnBackLayer = 20;
constexpr float kArmourRingDelay = 0.08f;
constexpr float kThrownTurnBack = 0.1f, kThrowerComesOn = 2;
constexpr float kBossWinDelay = 3;
constexpr float kEffectLife = 2;
// Both waits run one after the other, so the pieces fall 1.5 s after the ice is hit.
constexpr float kIceToBlast = 0.2f, kBlastToFall = 1.3f;

// The effect is passed as a pointer to member, so callers need not check for a ReferenceManager
// themselves. If either manager or the effect is missing, nothing plays.
void PlayAt(const wm::Ref<wm::GameObject> ReferenceManager::*effect, const glm::vec3& at) {
    auto* refs = ReferenceManager::Instance();
    auto* manager = GameManager::Instance();
    if (refs && manager && refs->*effect) manager->PlayParticles((refs->*effect).get(), at, kEffectLife);
}
}  // namespace

// The result is a share of a full bar of 1. A head hit takes it all, except from E3, which needs
// two from full health. A body hit with hammerPower 25 against power 100 takes 0.25, so four empty
// the bar; a power of zero or less means one hit is enough.
float ThrowWeaponController::HitDamage(const OpponentController& opponent, bool head, float hammerPower) {
    if (head) return opponent.opponentCat == OpponentController::OpponentCat::E3 ? 0.5f : 1.0f;
    return opponent.power > 0 ? hammerPower / opponent.power : 1.0f;
}

void ThrowWeaponController::OnCollisionEnter(const wm::Collision& collision) {
    // Touches while the weapon rests in the hand are ignored. The object is required because
    // ContactRules falls back on it for the layer when there is no collider.
    if (move && collision.gameObject) StartCoroutine(ContactRules(collision));
}

// The rules in their order: a contact may meet more than one (the ground turns the weapon
// back and leaves its mark).
wm::Coroutine ThrowWeaponController::ContactRules(wm::Collision collision) {
    // The collider's own layer comes first, since a child collider can be on a different layer
    // from the object that owns the body.
    const int layer = collision.collider ? collision.collider->gameObject()->layer() : collision.gameObject->layer();
    const glm::vec3 at = collision.contactCount() > 0 ? collision.GetContact(0).point : transform()->position();
    auto* manager = GameManager::Instance();
    if (layer == kGroundLayer || layer == kTurnBackLayer) SetPullBack();
    // The boss can be hurt only on the way out and once per throw; InitiateMovement sets once6
    // again.
    if (layer == kBossLayer && once6 && !pullBack)
        HitBoss(collision.collider->GetComponentInParent<MonsterController>(), collision.collider.get());
    if (layer == kWallLayer) {
        PlayAt(&ReferenceManager::wallHit, at);
        SetPullBack();
    }
    // The manager test also protects StrikeFinisher, which uses GameManager without checking it.
    // Once levelCompleted is set, further strikes do nothing.
    if (layer == kFinisherLayer && manager && !manager->levelCompleted) StrikeFinisher(*collision.collider);
    if (layer == kGroundLayer) PlayAt(&ReferenceManager::wallHit, at + glm::vec3(0, 0.1f, 0));
    // After a hit lockCollision stays false until ArriveHome, so one throw cannot hurt a second
    // opponent on the way.
    if (layer == kOpponentLayer && !(manager && manager->gameFail) && !pullBack && lockCollision)
        HitOpponentAt(OpponentController::Above(collision.collider->transform()), collision.collider.get());
    // The rules have all run by this point; the wait is what makes the function a coroutine.
    co_await wm::NextFrame{};
}

// The seated boss of the glass slide: the strike sends the seat sliding through the panes,
// which finish the level.
void ThrowWeaponController::StrikeFinisher(wm::Collider& touched) {
    if (auto* slide = touched.gameObject()->GetComponentInParent<MoveObject>()) slide->SetEnabled(true);
    if (auto* boss = touched.gameObject()->GetComponentInParent<BossHere>())
        if (auto* animator = boss->GetComponent<wm::Animator>()) animator->SetEnabled(false);
    if (auto* sounds = SoundManager::Instance()) SoundManager::Play(sounds->hit);
    GameManager::Instance()->levelCompleted = true;
    SetPullBack();
}

void ThrowWeaponController::OnTriggerEnter(wm::Collider* other) {
    // There is no test of move here, because the armour sound does not need a weapon in flight;
    // the other rules test it themselves. The Ref lets the rules notice a collider that goes away
    // while they wait.
    if (other) StartCoroutine(TriggerRules(wm::Ref<wm::Collider>(other)));
}

wm::Coroutine ThrowWeaponController::TriggerRules(wm::Ref<wm::Collider> other) {
    if (other->gameObject()->CompareTag("armour")) {
        // the ring follows the clang of the plate, not the moment of touching it
        co_await wm::WaitForSeconds{kArmourRingDelay};
        if (auto* sounds = SoundManager::Instance()) SoundManager::Play(sounds->armourHit);
        if (!other) co_return;
    }
    if (move && other->gameObject()->CompareTag("iceBlock")) {
        auto* group = currentGroup ? currentGroup->gameObject()->GetComponent<OpponentsgroupManager>() : nullptr;
        // Ice breaks only while the current group still has living enemies. BreakIce takes 1.5 s,
        // so the collider and move are both tested afresh afterwards.
        if (group && !group->aliveEnemies.empty()) co_await BreakIce(other);
        if (!other) co_return;
    }
    if (move && other->gameObject()->layer() == kThrownLayer) co_await MeetThrownObject(other);
}

// The diaper meets a vase or chair in the air: it breaks, and its thrower turns to look at
// the diaper before coming on again.
wm::Coroutine ThrowWeaponController::MeetThrownObject(wm::Ref<wm::Collider> thrown) {
    auto* sounds = SoundManager::Instance();
    if (thrown->gameObject()->CompareTag("vass")) {
        if (sounds) SoundManager::Play(sounds->glassBreak);
        thrown->SetEnabled(false);
    } else if (thrown->gameObject()->CompareTag("chair")) {
        if (sounds) SoundManager::Play(sounds->doorBreak);
    }
    auto* held = thrown->gameObject()->GetComponentInParent<ThrowAtTarget>();
    // Without both a ThrowAtTarget and an ExplodeObject above it, the object gets its sound but
    // nothing more happens, and the weapon flies on.
    if (!held || !thrown->gameObject()->GetComponentInParent<ExplodeObject>()) co_return;
    // The thrower is copied out before the waits, as the held object may be gone when they end.
    wm::Ref<OpponentController> thrower = held->opponent;
    BreakHeldObject(*held);
    if (thrower) {
        FaceLevel(*thrower->transform(), transform()->position());
        if (thrower->animator) thrower->animator->SetBool("walk", true);
    }
    co_await wm::WaitForSeconds{kThrownTurnBack};
    // If the weapon got home during the wait, this call does nothing.
    SetPullBack();
    co_await wm::WaitForSeconds{kThrowerComesOn};
    // a thrower beaten in the meantime stays down
    if (!thrower || !thrower->alive) co_return;
    if (auto* refs = ReferenceManager::Instance(); refs && refs->FPS) FaceLevel(*thrower->transform(), refs->FPS->position());
    // The thrower sets off 2.1 s after the meeting: 0.1 s before the weapon turns and 2 s more.
    thrower->moveTowardsPlayer = true;
}

void ThrowWeaponController::BreakHeldObject(ThrowAtTarget& held) {
    // Clearing canThrow and disabling the component come before the shards are switched on, so the
    // object is no longer a missile when it breaks.
    held.canThrow = false;
    held.SetEnabled(false);
    if (auto* shards = held.gameObject()->GetComponentInChildren<ExplodeObject>(true)) shards->SetEnabled(true);
}

void ThrowWeaponController::FaceLevel(wm::Transform& who, const glm::vec3& point) {
    // The point is taken at the height of `who`, so it turns without tilting: from height 1, a
    // point at (3, 5, 4) is looked at as (3, 1, 4).
    who.LookAt({point.x, who.position().y, point.z});
}

wm::Coroutine ThrowWeaponController::BreakIce(wm::Ref<wm::Collider> ice) {
    if (auto* sounds = SoundManager::Instance()) SoundManager::Play(sounds->rockBreak);
    // The collider goes first, so the same block cannot be struck again while the sequence runs.
    ice->SetEnabled(false);
    SetPullBack();
    // The shards and the blast are found before the waits and kept in Refs, since either may be
    // destroyed before its turn comes.
    wm::Ref<ExplodeObject> shards(ice->gameObject()->GetComponentInParent<ExplodeObject>());
    if (shards) shards->SetEnabled(true);
    auto* link = ice->gameObject()->GetComponent<TriggerExplosion>();
    wm::Ref<explosionNew> blast(link && link->explosionPoint ? link->explosionPoint->gameObject()->GetComponent<explosionNew>()
                                                            : nullptr);
    co_await wm::WaitForSeconds{kIceToBlast};
    if (blast) blast->Explode();
    co_await wm::WaitForSeconds{kBlastToFall};
    if (shards) shards->MakeAllObjectsFall();
}

float ThrowWeaponController::BossDamage(const MonsterController& boss, bool head, float hammerPower, int b2BodyChances) {
    const float hit = boss.power > 0 ? hammerPower / boss.power : 1.0f;
    if (boss.monsterCategory == MonsterController::MonsterCategory::Monster_B1) return head ? 1.5f * hit : hit;
    if (head) return 1.2f * hit;
    return 1.0f / static_cast<float>(std::max(b2BodyChances, 1)) + hit;
}

// One hit on the boss per throw; its armour breaks once, at the first hit that leaves it at
// half health or less, and pays the boss's reward then.
void ThrowWeaponController::HitBoss(MonsterController* boss, wm::Collider* touched) {
    // The throw's boss hit is spent before the checks, so a contact that fails them uses it up
    // too.
    once6 = false;
    auto* manager = GameManager::Instance();
    if (!boss || !boss->filler || !manager || manager->gameFail || manager->levelCompleted) return;
    // As a trigger the weapon no longer bumps into solid things on its way home; InitiateMovement
    // makes it solid for the next throw.
    SetSolid(false);
    PlayAt(&ReferenceManager::bloodParticles, transform()->position() - glm::vec3(0, 0, 0.15f));
    const bool head = touched && touched->gameObject()->CompareTag("head");
    boss->filler->SetFillAmount(boss->healthFill() - BossDamage(*boss, head, HammerPower, manager->B2_bodyChances));
    // The fill is read again after the hit. With 0.3 per hit from full, the second leaves 0.4 and
    // breaks the armour, and the fourth empties the bar.
    if (once7 && boss->healthFill() <= 0.5f) {
        once7 = false;
        cash += boss->reward;
        auto* refs = ReferenceManager::Instance();
        auto* dropUnder = refs && refs->PLAYER ? refs->PLAYER->parent() : nullptr;
        if (auto* armour = boss->gameObject()->GetComponentInChildren<ArmourReferences>(true))
            armour->Break(boss->monsterCategory == MonsterController::MonsterCategory::Monster_B2, dropUnder);
    }
    if (boss->healthFill() <= kDeadFill) {
        if (boss->filler->transform()->parent()) boss->filler->transform()->parent()->gameObject()->SetActive(false);
        boss->BankKro();
        // The flag is set at once although completion is given a delay of 3, so hits and
        // ArriveHome already treat the level as over.
        manager->levelCompleted = true;
        manager->LevelComplete(kBossWinDelay);
    } else {
        boss->Flinch();
    }
    SetPullBack();
}

void ThrowWeaponController::HitOpponentAt(OpponentController* opponent, wm::Collider* touched) {
    // A dead opponent is left before any state changes, so the weapon neither shrinks nor turns
    // back on it.
    if (!opponent || !opponent->health || opponent->healthFill() <= kDeadFill) return;
    if (opponent->gameObject()->layer() != kOpponentLayer) return;
    // The height at the moment of the blow is kept, and ReactivateOpponent puts a survivor back on
    // it.
    opponent->initalPos.y = opponent->transform()->position().y;
    // Zero scale hides the weapon on its way home. Only FlyOut adds growth, so it stays hidden
    // until ArriveHome restores the scale.
    transform()->SetLocalScale(glm::vec3(0));
    PlayAt(&ReferenceManager::LaserExplosion, transform()->position());
    // An EF opponent leaves lockCollision true, so ArriveHome does not start ReactivateOpponent
    // for it.
    if (opponent->opponentCat != OpponentController::OpponentCat::EF) lockCollision = false;
    const bool head = touched && touched->gameObject()->CompareTag("head");
    opponent->health->SetFillAmount(opponent->healthFill() - HitDamage(*opponent, head, HammerPower));
    // The alive test keeps reward and kill count from being given twice for one opponent.
    if (opponent->healthFill() <= kDeadFill && opponent->alive) Kill(*opponent);
    opponent->standing = false;
    curentOpponent = opponent->gameObject();
    BreakWhatItHolds(*opponent);
    opponent->moveTowardsPlayer = false;
    SetPullBack();
}

// A vase still in the holder's hand breaks with the blow; one already thrown has left it.
void ThrowWeaponController::BreakWhatItHolds(OpponentController& opponent) {
    auto* held = opponent.gameObject()->GetComponentInChildren<ThrowAtTarget>(true);
    if (!held) return;
    BreakHeldObject(*held);
    // its shards stay where it fell: they must not hurt the rig walking through them
    if (auto* collider = held->gameObject()->GetComponent<wm::Collider>()) collider->SetEnabled(false);
}

void ThrowWeaponController::Kill(OpponentController& opponent) {
    cash += opponent.reward;
    opponent.alive = false;
    if (auto* box = opponent.gameObject()->GetComponent<wm::BoxCollider>()) box->SetEnabled(false);
    // The group sits two levels above the opponent, so changing the scene's nesting would stop
    // groups from being cleared.
    auto* groupObject = opponent.transform()->parent() ? opponent.transform()->parent()->parent() : nullptr;
    auto* group = groupObject ? groupObject->gameObject()->GetComponent<OpponentsgroupManager>() : nullptr;
    // A true result is taken to mean the group is cleared. The flags only record it; the walk
    // starts from ArriveHome, once the weapon is back.
    if (group && group->RemoveAlive(opponent.transform())) {
        movementLocked = true;
        if (auto* groups = OpponentsGroupsReferences::Instance()) groups->RemoveGroup(group->transform());
        groupKilled = continueMovement = true;
    }
    auto* manager = GameManager::Instance();
    if (!manager) return;
    // The number is built before CountKill runs, hence the + 1: with 5 opponents in total and 3
    // alive, this kill is reported as HitTarget3.
    ServiceCalls::DesignEvents("Chapter" + std::to_string(VC::CURRENT_STORY_LEVEL + 1) + ":HitTarget" +
                               std::to_string(manager->totalOpponents - manager->aliveOpponents + 1));
    manager->CountKill();
}

wm::Coroutine ThrowWeaponController::ReactivateOpponent(wm::Ref<OpponentController> opponent) {
    co_await wm::WaitForSeconds{1};
    // ArriveHome tested the health before the wait, but within that second the opponent may have
    // been beaten or removed.
    if (!opponent || opponent->healthFill() <= kDeadFill) co_return;
    auto* t = opponent->transform();
    // Only the height is restored; the opponent gets up where the blow left it.
    t->SetPosition({t->position().x, opponent->initalPos.y, t->position().z});
    if (auto* refs = ReferenceManager::Instance(); refs && refs->FPS) {
        const glm::vec3 rig = refs->FPS->position();
        t->LookAt({rig.x, t->position().y, rig.z});
    }
    // Without a stand-up clip to end on, it is back on its feet at once.
    opponent->ContinueWalk();
}

}  // namespace ThrowGame
