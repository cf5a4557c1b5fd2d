#include "frontend/HomePanel.h"

#include "core/OnlineCheck.h"
#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/prefs/PlayerPrefs.h"
#include "services/AnalyticsManager.h"

WM_REGISTER_COMPONENT(HomePanel)

void HomePanel::BindMethods(wm::MethodTable& t) {
    t.AddRaw("OnButtonHomePlay", [](wm::Component* c, const wm::Arg& arg) {
        auto* home = static_cast<HomePanel*>(c);
        int scene = 0;
        if (std::holds_alternative<std::monostate>(arg))
            home->OnButtonHomePlay();
        else if (wm::MethodTable::Convert(arg, scene))
            home->OnButtonHomePlay(scene);
        else
            return false;
        return true;
    });
    t.Add("ButtonPlay", &HomePanel::ButtonPlay);
}

void HomePanel::visit(wm::FieldVisitor& v) {
    v.field("tmpPlay", tmpPlay);
    v.field("mainMenuTutorial", mainMenuTutorial);
    v.field("btnPlay", btnPlay);
}

void HomePanel::Start() {
    Singleton::Start();
    VariableConstants::CURRENT_SCENE_INDEX = 0;
    const int plan = wm::PlayerPrefs::GetInt(VariableConstants::current_plan_key, 0);
    const int position = wm::PlayerPrefs::GetInt(VariableConstants::current_plan_level_key, 0);
    VariableConstants::CURRENT_STORY_LEVEL = plan;
    VariableConstants::CURRENT_LEVEL_ID_OF_LP = position;
    if ((plan != 0 || position != 0) && tmpPlay)
        tmpPlay->text = "CHAPTER " + std::to_string(plan + 1) + " - LVL " + std::to_string(position + 1);
}

void HomePanel::OnButtonHomePlay() {
    if (mainMenuTutorial && mainMenuTutorial->hand) mainMenuTutorial->hand->SetActive(false);
    wm::PlayerPrefs::SetInt(VariableConstants::KEY_MAIN_MENU_TUTORIAL, 1);
    Invoke("ButtonPlay", 0.5f);
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->DesignEvents("Play");
    const bool continuing = tmpPlay && tmpPlay->text == "Continue";
    VariableConstants::SendMainMenuEvent(continuing ? VariableConstants::MM_CONTINUE_EVENT
                                                    : VariableConstants::MM_NEWGAME_EVENT);
}

void HomePanel::ButtonPlay() {
    VariableConstants::IS_PLAYING_MINIGAME = false;
    StoreManager* game = StoreManager::Instance();
    if (!OnlineCheck::isInternetAvailable()) {
        if (game) game->ShowNoInternetPopup();
        if (btnPlay) btnPlay->SetInteractable(true);
        return;
    }
    if (!game || game->level_plans.empty()) return;
    int& plan = VariableConstants::CURRENT_STORY_LEVEL;
    int& position = VariableConstants::CURRENT_LEVEL_ID_OF_LP;
    if (plan < 0 || plan >= static_cast<int>(game->level_plans.size())) {
        // A saved plan outside the list starts the story again at plan 1.
        plan = game->level_plans.size() > 1 ? 1 : 0;
        position = 0;
        wm::PlayerPrefs::SetInt(VariableConstants::current_plan_key, plan);
        wm::PlayerPrefs::SetInt(VariableConstants::current_plan_level_key, position);
        OnButtonHomePlay(game->level_plans[plan].type);
        return;
    }
    const auto& ids = game->level_plans[plan].level_ids;
    if (position < 0 || position >= static_cast<int>(ids.size())) return;
    OnButtonHomePlay(StoreManager::SceneOfLevel(game->level_plans[plan], ids[position]));
}

void HomePanel::OnButtonHomePlay(int val) {
    StoreManager* game = StoreManager::Instance();
    if (!game) return;
    if (!OnlineCheck::isInternetAvailable()) {
        game->ShowNoInternetPopup();
        return;
    }
    game->scene_no = val;
    game->SwitchScene(val);
}
