#pragma once
// The parts of a baby model whose looks the store changes, each with a renderer.

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

struct BabyAttributes {
    wm::Ref<wm::GameObject> skin, hair, eye_l, eye_r, pajama;

    void visit(wm::FieldVisitor& v) {
        v.field("skin", skin);
        v.field("hair", hair);
        v.field("eye_l", eye_l);
        v.field("eye_r", eye_r);
        v.field("pajama", pajama);
    }
};
