/*
 * Exchanges a packed look-alike for the playable suitcase pieces and points the shared
 * MG_ReferenceManager at this puzzle. Enabling shows the look-alike, and StratMiniGame sets the
 * close-up and makes the exchange, which goes ahead even without a holder.
 */
#include "chapters/night/chores/LuguagePuzzleGame.h"

#include "chapters/night/chores/LuguagePuzzleProgressCalculator.h"
#include "chapters/night/chores/MG_ReferenceManager.h"
#include "core/SetShown.h"
#include "engine/core/Transform.h"

WM_REGISTER_COMPONENT(LuguagePuzzleGame)

void LuguagePuzzleGame::BindMethods(wm::MethodTable& t) { t.Add("StratMiniGame", &LuguagePuzzleGame::StratMiniGame); }

void LuguagePuzzleGame::visit(wm::FieldVisitor& v) {
    v.field("DummyPuzzleData", DummyPuzzleData);
    v.field("OrignalPuzzleData", OrignalPuzzleData);
}

void LuguagePuzzleGame::OnEnable() { SetShown(DummyPuzzleData, true); }

void LuguagePuzzleGame::StratMiniGame() {
    if (MG_ReferenceManager* holder = MG_ReferenceManager::instance) {
        holder->SetFieldOfView(kFieldOfView);
        holder->Set_Cam(holder->LuguagePuzzle_Campos.get());
        holder->Set_DLight_Rot(holder->LuguagePuzzle_LightDir.get());
        SetShown(holder->LuguagePuzzle_SuiteCase, true);
        // The calculator is looked for on the first child alone, so child order matters. With no
        // children the holder keeps its earlier reference.
        if (transform()->childCount() > 0)
            holder->luguagePuzzleProgressCalculator =
                transform()->GetChild(0)->gameObject()->GetComponent<LuguagePuzzleProgressCalculator>();
    }
    SetShown(DummyPuzzleData, false);
    SetShown(OrignalPuzzleData, true);
}
