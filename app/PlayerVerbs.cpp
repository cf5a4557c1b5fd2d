/*
 * Puts the first-person player in front of scene objects, taps its use button and reports its
 * pose. Each line looks up the player afresh, and goto and aim their object too, so no pointer
 * outlives a line or a scene change. goto and aim share AimAt and Report: both reckon from the
 * eye, while goto moves the body that carries it.
 */
#include "app/PlayerVerbs.h"

#include <algorithm>
#include <cmath>

#include "app/ScriptDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "player/FPSPlayer.h"
#include "player/rig/FPSRigidBodyWalker.h"
#include "player/rig/SmoothMouseLook.h"

namespace wm {

namespace {

using Json = ScriptDriver::Json;

// Checks the eye and the look component here, so that the callers can use both without testing for
// null.
FPSPlayer& ThePlayer() {
    auto* player = World::FindObjectOfType<FPSPlayer>();
    if (!player || !player->lookOrigin() || !player->look()) throw ScriptError("no first-person player in the scene");
    return *player;
}

GameObject& Target(const ScriptLine& line, const char* usage) {
    ScriptDriver::NeedArgs(line, 1, 1, usage);
    GameObject* object = World::FindByPath(line.arg(0));
    if (!object) throw ScriptError("no object at " + line.arg(0));
    return *object;
}

// The object's box: its collider's, else a point at its position.
Bounds BoxOf(GameObject& object) {
    if (auto* collider = object.GetComponent<Collider>()) return collider->bounds();
    return {object.transform()->position(), glm::vec3(0)};
}

Json Vec(const glm::vec3& v) { return Json::array({v.x, v.y, v.z}); }

void Report(FPSPlayer& player, Json& answer) {
    answer["position"] = Vec(player.transform()->position());
    answer["yaw"] = player.look()->rotationX;
    answer["pitch"] = player.look()->rotationY;
}

// Yaw is measured from +z towards +x and pitch upwards from the horizontal. A point 1 to the right
// and 1 ahead gives yaw 45; one 2 ahead and 2 up gives pitch 45.
void AimAt(FPSPlayer& player, const glm::vec3& point) {
    const glm::vec3 d = point - player.lookOrigin()->position();
    const float flat = std::hypot(d.x, d.z);
    // The point is the eye itself, so there is no direction to turn to and the view stays.
    if (flat == 0 && d.y == 0) return;
    player.look()->SetAngles(glm::degrees(std::atan2(d.x, d.z)), glm::degrees(std::atan2(d.y, flat)));
}

void Aim(const ScriptLine& line, Json& answer) {
    GameObject& object = Target(line, "aim PATH");
    FPSPlayer& player = ThePlayer();
    AimAt(player, BoxOf(object).center);
    Report(player, answer);
}

// Stands the player where the eye is well within reach of the object's surface, keeping the
// eye's height, on the side the player already was, and out of any collider there.
void Goto(const ScriptLine& line, Json& answer) {
    GameObject& object = Target(line, "goto PATH");
    FPSPlayer& player = ThePlayer();
    const Bounds box = BoxOf(object);
    const glm::vec3 eye = player.lookOrigin()->position();
    glm::vec3 away(eye.x - box.center.x, 0, eye.z - box.center.z);
    // An eye straight above or below the centre is on no side, and normalizing a zero vector would
    // give NaN, so -z is taken.
    away = glm::length(away) > 1e-4f ? glm::normalize(away) : glm::vec3(0, 0, -1);
    // Eye to centre: the length of the extents plus half the reach. With 0.5 and a reach of 2 that
    // is 1.5; an eye 0.9 above the centre then stands sqrt(2.25 - 0.81) = 1.2 away on the flat.
    const float wanted = glm::length(box.extents) + 0.5f * player.reach();
    const float dy = eye.y - box.center.y;
    // The floor of 0.09 keeps the root real when the height alone exceeds the wanted distance, and
    // leaves at least 0.3 between eye and centre on the flat.
    const float flat = std::sqrt(std::max(wanted * wanted - dy * dy, 0.09f));
    const glm::vec3 newEye = box.center + away * flat + glm::vec3(0, dy, 0);
    Transform* body = player.transform();
    // The body moves by as much as the eye has to, which keeps the offset between them.
    const glm::vec3 spot = body->position() + (newEye - eye);
    // A walking body is warped, so that it never stands inside furniture or a wall.
    if (auto* walker = player.GetComponent<FPSRigidBodyWalker>(); walker && walker->controller())
        walker->controller()->Warp(spot);
    else
        body->SetPosition(spot);
    // Aims after the move, from wherever the eye really ended up, since a warp may not land
    // exactly on the spot.
    AimAt(player, box.center);
    Report(player, answer);
}

void Use(const ScriptLine& line, Json&) {
    ScriptDriver::NeedArgs(line, 0, 0, "use");
    // Press and release are fed together, so no script line can leave the button held.
    Input::FeedButton("Use", true);
    Input::FeedButton("Use", false);
}

void Player(const ScriptLine& line, Json& answer) {
    ScriptDriver::NeedArgs(line, 0, 0, "player");
    FPSPlayer& player = ThePlayer();
    Report(player, answer);
    answer["reach"] = player.reach();
    // The hit the player already holds is read; no new ray is cast here.
    Collider* hit = player.hit.collider;
    if (!hit) {
        answer["hit"] = nullptr;
        return;
    }
    answer["hit"] = {{"path", hit->gameObject()->path()},
                     {"usable", hit->gameObject()->CompareTag(player.usableItemTag)},
                     {"distance", player.hit.distance}};
}

}  // namespace

void PlayerVerbs::Register(ScriptDriver& d) {
    d.Add("goto", Goto);
    d.Add("aim", Aim);
    d.Add("use", Use);
    d.Add("player", Player);
}

}  // namespace wm
