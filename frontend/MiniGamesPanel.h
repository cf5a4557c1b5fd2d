#pragma once
// The launcher of the timed mini-game events, on the game manager's events panel: one entry
// per mini-game, locked until the story is far enough, a details popup that takes the price in
// keys or a rewarded ad, and the load of the mini-game's scene. Its Back button closes the
// popup, then the panel, and the chapter that opened it resumes once any interstitial is over.

#include <string>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The texts, pictures and label objects of one mini-game's entry.
struct GameDetails {
    std::string title, description, icon, icon_details, bg;
    std::string disableEventLight, enabledEvent;  // sprites of a locked and an open entry
    wm::Ref<wm::GameObject> disabledTxt, enableTxt, txtTile;

    void visit(wm::FieldVisitor& v) {
        v.field("title", title);
        v.field("description", description);
        v.field("icon", icon);
        v.field("icon_details", icon_details);
        v.field("bg", bg);
        v.field("disableEventLight", disableEventLight);
        v.field("enabledEvent", enabledEvent);
        v.field("disabledTxt", disabledTxt);
        v.field("enableTxt", enableTxt);
        v.field("txtTile", txtTile);
    }
};

class MiniGamesPanel : public wm::MonoBehaviour {
    WM_COMPONENT(MiniGamesPanel, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    std::vector<wm::Ref<wm::Image>> miniGamesBGs;
    std::vector<GameDetails> gameDetails;
    wm::Ref<wm::Image> detailsPanel;
    wm::Ref<wm::Text> txtTitle, txtDescription, txtKeys, txtPlay, txtPlayCenter;
    wm::Ref<wm::Button> btnPlay, btnPlayRewardedAd;
    wm::Ref<wm::GameObject> keygetButton;
    std::vector<int> minigameSceneIndexes;
    std::vector<std::string> sceneNames;
    bool isAnimating = false;
    float bounceStrength = 1.02f, bounceDuration = 0.5f;
    int bounceLoops = -1;

    void OnEnable() override;
    void OnDisable() override;

    // Opens the details popup of mini-game `id`; also the game manager's answer to a deep link.
    void OnMiniGamePressed(int id);
    void OnMiniGamePlay(int requirdKeys);
    void OnMiniGamePlayOnAd();
    void OnBackPressed();
    void PlayMiniGame(int index);
    void PlayMiniGamee();
    void StartBounceAnimation(int index);
    void Boundi() { StartBounceAnimation(0); }
    // The number of story levels before the current position.
    static int GetGlobalCurrentLevel();

private:
    // Mini-game ids the event table and every per-game list of the scene hold.
    bool Listed(int id) const;
    void ShowEntry(int id);
    void Launch();
    bool DetailsShown() const;
};
