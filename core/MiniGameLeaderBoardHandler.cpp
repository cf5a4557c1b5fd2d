/*
 * Copies the manager's key and value rows into paired text widgets each time the board is enabled,
 * then hides the last item for the one game with a shorter board. Without a manager no text is
 * changed.
 */
#include "core/MiniGameLeaderBoardHandler.h"

#include "core/StoreManager.h"
#include "core/VariableConstants.h"

WM_REGISTER_COMPONENT(MiniGameLeaderBoardHandler)

void MiniGameLeaderBoardHandler::BindMethods(wm::MethodTable& t) {
    t.Add("SetupValues", &MiniGameLeaderBoardHandler::SetupValues);
}

void MiniGameLeaderBoardHandler::visit(wm::FieldVisitor& v) {
    v.field("txtKeys", txtKeys);
    v.field("txtValues", txtValues);
    v.field("itemsList", itemsList);
}

void MiniGameLeaderBoardHandler::SetupValues() {
    const StoreManager* manager = StoreManager::Instance();
    const size_t rows = manager ? manager->diaperCollectGameKeyValues.size() : 0;
    // The shortest of the three lists sets the limit: with 5 key texts, 5 value texts and 4 rows,
    // indexes 0 to 3 are written and the fifth pair keeps its text.
    for (size_t j = 0; j < txtKeys.size() && j < rows && j < txtValues.size(); ++j) {
        const PKeyValue& row = manager->diaperCollectGameKeyValues[j];
        if (txtKeys[j]) txtKeys[j]->text = row.pKey;
        if (txtValues[j]) txtValues[j]->text = row.pValue;
    }
    if (VariableConstants::CURRENT_MINI_GAME == kShortBoardGame && !itemsList.empty() && itemsList.back())
        itemsList.back()->SetActive(false);
}
