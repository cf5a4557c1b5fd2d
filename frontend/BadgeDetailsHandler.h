#pragma once
// The rank panel: for the saved plan (rank = plan + 1) it shows the rank's badge and, per
// level category of the rank, how many of the plan's levels are done; a category whose levels
// are all done pays 100 coins once per rank. The tables come from a shipped table file.

#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/BadgeData.h"
#include "frontend/LevelPlanData.h"

class ItemContainer;

class BadgeDetailsHandler : public wm::MonoBehaviour {
    WM_COMPONENT(BadgeDetailsHandler, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    std::string rankTables;  // the table file of the three lists below
    std::vector<BadgeData> badgeData;
    BadgeData defaultBadge;
    LevelPlanData levelPlansData;
    wm::Ref<wm::GameObject> contentHolder;
    std::map<int, int> completedLevels, totalLevels;
    std::string spt_Claim, spt_Claimed;
    wm::Ref<wm::Transform> coinsTransform;
    wm::Ref<wm::Image> imgRank;
    wm::Ref<wm::Text> txtRank;
    std::string currentBadge;
    wm::Ref<wm::GameObject> moreGamePanel;
    // Some category can be claimed now: the result of the last row computation.
    static inline bool hasCoinsToCollec = false;
    using RankeDetailsReset = wm::Event<int>;
    static inline RankeDetailsReset onRankDetailsRest;
    static constexpr int kClaimCoins = 100;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void SetupOnEnableData();
    void SetupBadge();
    void OnCoinsCollected(ItemContainer* container, int id_sl, int id_level);
    void OpenPanel();
    void ClosePanel();
    void OpenGameLink(const std::string& link);
    void RestData();
    // The claim key of category position `category` of plan `plan`.
    static std::string ClaimKey(int plan, int category);

private:
    std::vector<ItemContainer*> Rows() const;
    void CountLevels(int plan);
    void ShowCategory(ItemContainer& row, const LevelType& category, int plan, int k);
    void ShowPreview(ItemContainer& row);

    int subscription_ = 0;
};
