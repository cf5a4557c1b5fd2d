#include "chapters/hospital/BabyHandPositions.h"

WM_REGISTER_COMPONENT(BabyHandPositions)

void BabyHandPositions::visit(wm::FieldVisitor& v) {
    v.field("id", id);
    v.field("position_1", position_1);
    v.field("rotation_1", rotation_1);
    v.field("scale_1", scale_1);
    v.field("position_2", position_2);
    v.field("rotation_2", rotation_2);
    v.field("scale_2", scale_2);
}
