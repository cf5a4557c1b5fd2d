/*
 * Holds one step as plain data that callers change directly, and passes it field by field to a
 * visitor that may read or overwrite it.
 */
#pragma once
// One step of a chapter level: the object to use, its guidance and its texts.

#include <string>

#include "engine/core/EventList.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// The numbers are what visit exchanges with the visitor, so existing values must keep their
// meaning. A new value also needs the range check in visit widened.
enum class Interaction_Type { PICKABLE = 0, INTERACTABLE = 1, HIDE_OBJ = 2 };

struct Instruction {
    int instruction_id = 0;
    bool is_completed = false;
    int map_point_id = 0;
    int foot_step_id = 0;
    wm::Ref<wm::GameObject> instruction_object;
    wm::Ref<wm::GameObject> instruction_object_hand;
    bool hide_collider = false;
    bool show_start_event_in_other = false;
    Interaction_Type instruction_type = Interaction_Type::PICKABLE;
    std::string instruction_text;
    std::string short_instruction_text;
    wm::EventList On_Instruct_Start;
    wm::EventList On_Instruct_End;

    // These four return references to the fields themselves, so a caller can assign through them;
    // a reference is good only while its Instruction lives.
    int& InstructionId() { return instruction_id; }
    bool& IsCompleted() { return is_completed; }
    int& MapPointId() { return map_point_id; }
    int& FootStepId() { return foot_step_id; }

    void visit(wm::FieldVisitor& v) {
        // The enum travels as an int, and is read back after the visit because the visitor may
        // have changed it.
        int type = static_cast<int>(instruction_type);
        v.field("instruction_id", instruction_id);
        v.field("is_completed", is_completed);
        v.field("map_point_id", map_point_id);
        v.field("foot_step_id", foot_step_id);
        v.field("instruction_object", instruction_object);
        v.field("instruction_object_hand", instruction_object_hand);
        v.field("hide_collider", hide_collider);
        v.field("show_start_event_in_other", show_start_event_in_other);
        v.field("instruction_type", type);
        v.field("instruction_text", instruction_text);
        v.field("short_instruction_text", short_instruction_text);
        v.field("On_Instruct_Start", On_Instruct_Start);
        v.field("On_Instruct_End", On_Instruct_End);
        // A number outside the enum falls back to PICKABLE: 2 gives HIDE_OBJ, 3 or -1 gives
        // PICKABLE.
        instruction_type = type >= 0 && type <= 2 ? static_cast<Interaction_Type>(type) : Interaction_Type::PICKABLE;
    }
};
