/*
 * Puts up the sort's finished board when Show is called, by name through the method table or
 * directly, and reports whether one is up.
 */
#include "minigames/arcade/dragsort/SortDoneBoard.h"

#include "core/SetShown.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/World.h"

WM_REGISTER_COMPONENT(SortDoneBoard)

void SortDoneBoard::BindMethods(wm::MethodTable& t) { t.Add("Show", &SortDoneBoard::Show); }

void SortDoneBoard::visit(wm::FieldVisitor& v) { v.field("board", board); }

void SortDoneBoard::Show() { SetShown(board, true); }

// A board that is active itself but sits under a hidden parent doesn't count as shown.
bool SortDoneBoard::Shown() {
    for (SortDoneBoard* done : wm::World::FindObjectsOfType<SortDoneBoard>())
        if (done->board && done->board->activeInHierarchy()) return true;
    return false;
}
