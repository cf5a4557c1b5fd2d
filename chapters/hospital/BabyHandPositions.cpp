/*
 * Passes the id, then both poses, through the field visitor.
 */
#include "chapters/hospital/BabyHandPositions.h"

WM_REGISTER_COMPONENT(BabyHandPositions)

void BabyHandPositions::visit(wm::FieldVisitor& v) {
    v.field("id", id);
    VisitPoses(v);
}
