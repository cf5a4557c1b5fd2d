/*
 * As the object wakes, decides whether a newer model takes its place. Awake checks the level,
 * MakeReplacement picks and instantiates the model under the same parent, and Awake then copies
 * the placement, order and name over before it destroys the old object. Without a manager,
 * preferences or a model, the old opponent stays.
 */
#include "minigames/throw/CharactersUpdation.h"

#include "engine/core/Log.h"
#include "engine/core/ObjectSerializer.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "minigames/throw/GameManager.h"
#include "minigames/throw/OpponentController.h"
#include "minigames/throw/Preferences.h"

namespace ThrowGame {

WM_REGISTER_COMPONENT(CharactersUpdation)

void CharactersUpdation::Awake() {
    auto* manager = GameManager::Instance();
    auto* prefs = Preferences::Instance();
    // With totalLevels at 20, a Level() of 19 gives 20 and keeps the opponent; 20 gives 21 and
    // replaces it.
    if (!manager || !prefs || prefs->Level() + 1 <= manager->totalLevels) return;
    auto* t = transform();
    wm::GameObject* copy = MakeReplacement(t->parent());
    if (!copy) return;
    copy->transform()->SetPosition(t->position());
    copy->transform()->SetRotation(t->rotation());
    copy->transform()->SetSiblingIndex(t->GetSiblingIndex());
    copy->SetName(gameObject()->name());
    // Out of the count and the group's list now; the group lists its children again later.
    gameObject()->SetActive(false);
    wm::World::Destroy(gameObject());
}

wm::GameObject* CharactersUpdation::MakeReplacement(wm::Transform* parent) {
    auto* opponent = GetComponent<OpponentController>();
    using Cat = OpponentController::OpponentCat;
    // An object without an OpponentController counts as E1 and takes that resource.
    const Cat cat = opponent ? opponent->opponentCat : Cat::E1;
    if (cat != Cat::E1 && cat != Cat::E2) return enemy ? wm::Instantiate(enemy.get(), parent) : nullptr;
    const char* path = cat == Cat::E1 ? "Characters/E1New" : "Characters/E2New";
    auto model = wm::Resources::Load<wm::Prefab>(path);
    if (!model) {
        wm::Log::Error(std::string("throw game: no newer model ") + path + "; the opponent stays");
        return nullptr;
    }
    return wm::Instantiate(model, parent);
}

}  // namespace ThrowGame
