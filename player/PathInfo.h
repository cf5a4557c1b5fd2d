#pragma once
// One route request: its two ends, the answer's callback and, when given, the requester
// whose destruction cancels the answer.

#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

using PathCallback = std::function<void(const std::vector<glm::vec3>& path, bool success)>;

struct PathInfo {
    PathInfo(const glm::vec3& pathStart, const glm::vec3& pathEnd, PathCallback callback,
             wm::Component* requester = nullptr)
        : PathStart(pathStart),
          PathEnd(pathEnd),
          Callback(std::move(callback)),
          Requester(requester),
          HasRequester(requester != nullptr) {}

    glm::vec3 PathStart{0};
    glm::vec3 PathEnd{0};
    PathCallback Callback;
    wm::Ref<wm::Component> Requester;
    bool HasRequester = false;

    // False once a named requester has been destroyed: its answer must not reach it.
    bool CanAnswer() const { return Callback && (!HasRequester || Requester); }
};
