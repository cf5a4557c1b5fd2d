/*
 * Gives the engine access by name to the game manager's methods and fields. BindMethods fills the
 * table through which a string, such as one from a delayed call, reaches a method, and visit
 * presents the fields under their string keys. Both hand part of the work to the hook functions,
 * BindHookMethods and VisitHooks, so a hook entry belongs there and not here.
 */
#include "core/StoreManager.h"

#include "engine/resources/Resources.h"

WM_REGISTER_COMPONENT(StoreManager)

void StoreManager::BindMethods(wm::MethodTable& t) {
    BindHookMethods(t);
    t.Add("CheckAd", &StoreManager::CheckAd);
    t.Add("ShowMainMenuTutorial", &StoreManager::ShowMainMenuTutorial);
    t.Add("EnableInteraction", &StoreManager::EnableInteraction);
    t.Add("OnErrorAlertOK", &StoreManager::OnErrorAlertOK);
    t.Add("ShowNoInternetPopup", &StoreManager::ShowNoInternetPopup);
    t.Add("OnSpeedIncrease", &StoreManager::OnSpeedIncrease);
    t.Add("OnFadingMiddle", &StoreManager::OnFadingMiddle);
    t.Add("OnFadingEnd", &StoreManager::OnFadingEnd);
    // PlayClickSound is overloaded, so its bare name would not say which one to bind. The lambda
    // picks the version without parameters and ignores the argument.
    t.AddRaw("PlayClickSound", [](wm::Component* c, const wm::Arg&) {
        static_cast<StoreManager*>(c)->PlayClickSound();
        return true;
    });
    t.Add("HideLoadingPanel", &StoreManager::HideLoadingPanel);
    t.Add("PrepareCUtScene", &StoreManager::PrepareCUtScene);
    t.Add("DeleteVideo", &StoreManager::DeleteVideo);
    t.Add("PlayNextStoryLevel", &StoreManager::PlayNextStoryLevel);
    t.Add("InitCompleteParticles", &StoreManager::InitCompleteParticles);
    t.Add("DestroyCompleteParticles", &StoreManager::DestroyCompleteParticles);
    t.Add("Testt", &StoreManager::Testt);
    t.Add("PlayCoinsGetAnim", &StoreManager::PlayCoinsGetAnim);
    t.Add("PlayKeysGetAnimAd", &StoreManager::PlayKeysGetAnimAd);
    t.Add("PlayCoinsGetAnims", &StoreManager::PlayCoinsGetAnims);
    t.Add("SwitchBonusScene", &StoreManager::SwitchBonusScene);
    t.Add("ShowTraitsPanel2", &StoreManager::ShowTraitsPanel2);
    t.Add("OnPlayQuiz", &StoreManager::OnPlayQuiz);
    t.Add("SetupTraits", &StoreManager::SetupTraits);
    // Of the SwitchScene overloads, only the one taking a single scene number is reachable under
    // this name. An argument that does not convert to int returns false before any switch starts.
    t.AddRaw("SwitchScene", [](wm::Component* c, const wm::Arg& arg) {
        int scene = 0;
        if (!wm::MethodTable::Convert(arg, scene)) return false;
        static_cast<StoreManager*>(c)->SwitchScene(scene);
        return true;
    });
    // The counterpart for scenes given by name: the argument is converted to a string, and a
    // failed conversion again returns false with no switch made.
    t.AddRaw("SwitchSceneS", [](wm::Component* c, const wm::Arg& arg) {
        std::string scene;
        if (!wm::MethodTable::Convert(arg, scene)) return false;
        static_cast<StoreManager*>(c)->SwitchSceneS(scene);
        return true;
    });
}

void StoreManager::visit(wm::FieldVisitor& v) {
    // Each key repeats its field's spelling exactly, odd ones such as eventsPanle included, so
    // data stored under a key depends on that spelling staying put.
    v.field("block_panel", block_panel);
    v.field("block_panel2", block_panel2);
    v.field("bgs", bgs);
    v.field("alert_title", alert_title);
    v.field("alert_msg", alert_msg);
    v.field("level_plans", level_plans);
    v.field("barProgressTxt", barProgressTxt);
    v.field("canvas_loading", canvas_loading);
    v.field("barMain", barMain);
    v.field("bar", bar);
    v.field("screan_fade", screan_fade);
    v.field("alert_dialog", alert_dialog);
    v.field("lc_sound", lc_sound);
    v.field("click_sound", click_sound);
    v.field("screan_fade2", screan_fade2);
    v.field("loadingPanel2", loadingPanel2);
    v.field("bonusLevels", bonusLevels);
    v.field("eventsPanle", eventsPanle);
    v.field("cribSound", cribSound);
    v.field("btn_get_200_coins", btn_get_200_coins);
    v.field("adPrefab", adPrefab);
    v.field("minigamesEvents", minigamesEvents);
    v.field("activeMinigameEvent", activeMinigameEvent);
    v.field("nextActiveminigameevent", nextActiveminigameevent);
    v.field("isNotificationsSchedualForThisGame", isNotificationsSchedualForThisGame);
    v.field("mCutScene", mCutScene);
    v.field("chat_dialog", chat_dialog);
    // The hook fields are visited at this point, between chat_dialog and the traits, so moving the
    // call changes the order of the visit.
    VisitHooks(v);
    // Starts out as kTraitCount zeros, one score per TraitType, so code that indexes it by trait
    // relies on the visited list keeping that length.
    v.field("traitsPoints", traitsPoints);
    v.field("gameTraits", gameTraits);
    v.field("storyLevelTraits", storyLevelTraits);
    v.field("dummyTraitType", dummyTraitType);
    v.field("sl_cs_pos", sl_cs_pos);
    v.field("videosNames", videosNames);
    v.field("chatPlayerPrefab", chatPlayerPrefab);
}
