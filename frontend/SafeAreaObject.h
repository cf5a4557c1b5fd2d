/*
 * Plain nested records: an entry pairs a fitter with its list of followers, and SafeAreaManager
 * walks both levels when anchors arrive.
 */
#pragma once
// What the safe-area manager moves with one fitter: the rectangles that take its anchors.

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "frontend/SafeArea.h"

struct RelativeSafeAreaObject {
    wm::Ref<wm::RectTransform> relativeObject;
    glm::vec2 offset{0, 0};
    void visit(wm::FieldVisitor& v) {
        // The strings are the keys the data is stored under, so renaming one loses the values
        // already stored.
        v.field("relativeObject", relativeObject);
        v.field("offset", offset);
    }
};

struct SafeAreaObject {
    wm::Ref<SafeArea> safeArea;
    std::vector<RelativeSafeAreaObject> relativeSafeAreaObjects;
    void visit(wm::FieldVisitor& v) {
        v.field("safeArea", safeArea);
        v.field("relativeSafeAreaObjects", relativeSafeAreaObjects);
    }
};
