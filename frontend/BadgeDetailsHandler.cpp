/*
 * Builds the rank panel's rows from the table file, the saved plan and the player's current level.
 * Awake loads the tables; enabling the panel or a refresh from core runs SetupOnEnableData, which
 * rereads the plan and calls SetupBadge. A store notification calls SetupBadge directly and so
 * uses the plan already in VariableConstants. SetupBadge raises onRankDetailsRest last, once
 * hasCoinsToCollec is final, because BadgeHUD reads that flag. A claim runs from a row's callback
 * to OnCoinsCollected.
 */
#include "frontend/BadgeDetailsHandler.h"

#include <algorithm>

#include "core/CoinsManagerCV.h"
#include "core/FrontendCalls.h"
#include "core/SetShown.h"
#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/core/StaticReset.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "frontend/AppRating.h"
#include "frontend/ItemContainer.h"
#include "frontend/TableFile.h"

WM_REGISTER_COMPONENT(BadgeDetailsHandler)

namespace {
// Core asks through its own calls; these are the BadgeDetailsHandler's answers.
const bool hooked [[maybe_unused]] =
    FrontendCalls::RefreshBadgeDetails.Set(&OnComponent<&BadgeDetailsHandler::SetupOnEnableData>);

// The flag is static and outlives the panel, so a reset has to clear it explicitly.
const bool reset [[maybe_unused]] =
    wm::StaticReset::Add("BadgeDetailsHandler", [] { BadgeDetailsHandler::hasCoinsToCollec = false; });

using VC = VariableConstants;

constexpr float kClaimedOpacity = 0.5f;
// These 20 icons and the multiplier of 5 below multiply to 100, the same as kClaimCoins, which is
// paid when there is no wallet. Change the three together.
constexpr int kClaimIcons = 20;
constexpr int kClaimMultiplier = 5;

// What the rank table file holds.
struct RankTables {
    std::vector<BadgeData> badgeData;
    BadgeData defaultBadge;
    LevelPlanData levelPlansData;

    void visit(wm::FieldVisitor& v) {
        v.field("badgeData", badgeData);
        v.field("defaultBadge", defaultBadge);
        v.field("levelPlansData", levelPlansData);
    }
};

// Gives null for an index outside the list, negative ones included. The pointer leads into the
// list itself and is valid until the list changes.
template <class T>
const T* At(const std::vector<T>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? &list[static_cast<size_t>(i)] : nullptr;
}

void SetText(const wm::Ref<wm::Text>& text, const std::string& words) {
    if (text) text->text = words;
}
}  // namespace

void BadgeDetailsHandler::BindMethods(wm::MethodTable& t) {
    t.Add("SetupOnEnableData", &BadgeDetailsHandler::SetupOnEnableData);
    t.Add("SetupBadge", &BadgeDetailsHandler::SetupBadge);
    t.Add("OpenPanel", &BadgeDetailsHandler::OpenPanel);
    t.Add("ClosePanel", &BadgeDetailsHandler::ClosePanel);
    t.Add("OpenGameLink", &BadgeDetailsHandler::OpenGameLink);
    t.Add("RestData", &BadgeDetailsHandler::RestData);
}

void BadgeDetailsHandler::visit(wm::FieldVisitor& v) {
    v.field("rankTables", rankTables);
    v.field("contentHolder", contentHolder);
    v.field("spt_Claim", spt_Claim);
    v.field("spt_Claimed", spt_Claimed);
    v.field("coinsTransform", coinsTransform);
    v.field("imgRank", imgRank);
    v.field("txtRank", txtRank);
    v.field("currentBadge", currentBadge);
    v.field("moreGamePanel", moreGamePanel);
}

// Plan 2 and category 0 give "BdgId_2_CatID_0". The key is stored in the preferences, so a changed
// format would make past claims look unclaimed. The category is its position in the rank's list,
// so reordering that list moves claims to other categories.
std::string BadgeDetailsHandler::ClaimKey(int plan, int category) {
    return "BdgId_" + std::to_string(plan) + "_CatID_" + std::to_string(category);
}

void BadgeDetailsHandler::Awake() {
    RankTables tables;
    // When the file cannot be read, the three lists keep what they held.
    if (!ReadTableFile(rankTables, tables, "ranks")) return;
    badgeData = std::move(tables.badgeData);
    defaultBadge = std::move(tables.defaultBadge);
    levelPlansData = std::move(tables.levelPlansData);
}

void BadgeDetailsHandler::OnEnable() {
    // The callback holds a bare this, so OnDisable has to remove the subscription.
    subscription_ = StoreManager::myMultiDelegate.Subscribe([this] { SetupBadge(); }, this);
    SetupOnEnableData();
}

void BadgeDetailsHandler::OnDisable() { StoreManager::myMultiDelegate.Unsubscribe(subscription_); }

void BadgeDetailsHandler::SetupOnEnableData() {
    // Without a saved plan the player is on plan 0, which is rank 1.
    VC::CURRENT_STORY_LEVEL = wm::PlayerPrefs::GetInt(VC::current_plan_key, 0);
    const int rank = VC::CURRENT_STORY_LEVEL + 1;
    currentBadge = "badges/unlock/" + std::to_string(rank);
    if (imgRank) imgRank->sprite = currentBadge;
    // Writes at least two digits: rank 7 shows "07" and rank 12 shows "12".
    SetText(txtRank, std::to_string(rank / 10) + std::to_string(rank % 10));
    SetupBadge();
}

// Children without an ItemContainer are skipped, so a row's index is its place among the
// containers, not its child index.
std::vector<ItemContainer*> BadgeDetailsHandler::Rows() const {
    std::vector<ItemContainer*> rows;
    if (!contentHolder) return rows;
    wm::Transform* holder = contentHolder->transform();
    for (int i = 0; i < holder->childCount(); ++i)
        if (auto* row = holder->GetChild(i)->gameObject()->GetComponent<ItemContainer>()) rows.push_back(row);
    return rows;
}

// Tallies the plan's levels by cat_id, which ShowCategory looks up by row position, so cat_id has
// to be the category's position in the rank's list. With cat_ids 0, 1, 0, 1 and q at 2, the totals
// are 2 and 2 and the completed counts 2 and 1.
void BadgeDetailsHandler::CountLevels(int plan) {
    // Cleared before the plan is looked up, so an unknown plan leaves no counts from an earlier
    // one.
    completedLevels.clear();
    totalLevels.clear();
    const LevelPlan* levels = At(levelPlansData.levelPlans, plan);
    if (!levels) return;
    const int q = VC::CURRENT_LEVEL_ID_OF_LP;
    for (size_t i = 0; i < levels->subLevels.size(); ++i) {
        const int k = levels->subLevels[i].cat_id;
        totalLevels[k] += 1;
        // Levels up to and including index q count as done. Adding 0 for the others still creates
        // the entry.
        completedLevels[k] += static_cast<int>(i) <= q ? 1 : 0;
    }
}

void BadgeDetailsHandler::SetupBadge() {
    // These marks belong to one pass; left over from the last one, they would keep categories out
    // of the previews.
    for (LevelType& c : defaultBadge.catTypes) c.isOccoupied = false;
    hasCoinsToCollec = false;
    const int plan = VC::CURRENT_STORY_LEVEL;
    CountLevels(plan);
    // Stands in for a plan without a table, giving an empty list so that the rows become previews.
    // Being static, it can be bound by reference below.
    static const BadgeData none;
    const BadgeData* rank = At(badgeData, plan);
    const std::vector<LevelType>& categories = (rank ? *rank : none).catTypes;
    const std::vector<ItemContainer*> rows = Rows();
    // The rank's categories fill the first rows, so they are all marked before a preview looks for
    // an unused one. With 3 categories and 5 rows, rows 0 to 2 are real and 3 and 4 are previews.
    // Categories beyond the last row are not shown.
    for (size_t k = 0; k < rows.size(); ++k) {
        if (k < categories.size())
            ShowCategory(*rows[k], categories[k], plan, static_cast<int>(k));
        else
            ShowPreview(*rows[k]);
    }
    onRankDetailsRest.Raise(1);
}

void BadgeDetailsHandler::ShowCategory(ItemContainer& row, const LevelType& category, int plan, int k) {
    row.gameObject()->SetActive(true);
    if (row.logo) row.logo->sprite = category.logo;
    SetText(row.title, category.levelCatTitle);
    // With 8 levels and 6 done, m is 2, the bar fills to 0.75 and the count reads "6 / 8".
    const int t = totalLevels[k], d = completedLevels[k], m = t - d;
    row.SetOpacity(1);
    if (m != 0) {
        row.SetCoinsValues(spt_Claim, true, nullptr);
        // Comes after SetCoinsValues so that disabled is the last state set for an unfinished
        // category.
        if (row.btnClaim) row.btnClaim->SetInteractable(false);
    } else if (wm::PlayerPrefs::GetInt(ClaimKey(plan, k), 0) != 0) {
        row.SetCoinsValues(spt_Claimed, false, nullptr);
        row.SetOpacity(kClaimedOpacity);
    } else {
        hasCoinsToCollec = true;
        // The callback runs on a later press, when the panel or the row may be gone, so it holds
        // checked references to both.
        const wm::Ref<BadgeDetailsHandler> self(this);
        const wm::Ref<ItemContainer> claimed(&row);
        row.SetCoinsValues(spt_Claim, true, [self, claimed, plan, k] {
            if (self && claimed) self->OnCoinsCollected(claimed.get(), plan, k);
        });
    }
    // The test avoids a division by zero, and the casts keep integer division from rounding a
    // partial bar down to 0.
    if (row.fill) row.fill->SetFillAmount(t > 0 ? static_cast<float>(d) / static_cast<float>(t) : 0.0f);
    SetText(row.description, "Complete " + std::to_string(m) + " more " + (m < 2 ? "level" : "levels") + " to get " +
                                 category.levelCatTitle + " rank!");
    SetText(row.percentCount, std::to_string(d) + " / " + std::to_string(t));
    if (row.percentCount) row.percentCount->gameObject()->SetActive(true);
    // The id comes from the table file and is checked before it is used as an index.
    if (At(defaultBadge.catTypes, category.id)) defaultBadge.catTypes[static_cast<size_t>(category.id)].isOccoupied = true;
}

void BadgeDetailsHandler::ShowPreview(ItemContainer& row) {
    row.SetOpacity(kClaimedOpacity);
    // Takes the first default category not yet shown and marks it, so the next preview row moves
    // on to another.
    auto next = std::ranges::find_if(defaultBadge.catTypes, [](const LevelType& c) { return !c.isOccoupied; });
    // With the default list used up, the row keeps its earlier content and is merely dimmed.
    if (next == defaultBadge.catTypes.end()) return;
    next->isOccoupied = true;
    if (row.logo) row.logo->sprite = next->logo;
    SetText(row.title, next->levelCatTitle);
    // A row last filled for another rank would name that rank's category under this title.
    SetText(row.description, "");
    if (row.fill) row.fill->SetFillAmount(0);
    row.SetCoinsValues(spt_Claim, false, nullptr);
    if (row.percentCount) row.percentCount->gameObject()->SetActive(false);
}

void BadgeDetailsHandler::OnCoinsCollected(ItemContainer* container, int id_sl, int id_level) {
    if (!container) return;
    StoreManager* game = StoreManager::Instance();
    if (game) game->DisableInteraction(false);
    // Saved before anything flies: a flight cut short by a scene change must not leave the
    // category claimable again once its coins are in.
    wm::PlayerPrefs::SetInt(ClaimKey(id_sl, id_level), 1);
    const wm::Ref<ItemContainer> row(container);
    // Disabled before the coins fly, so a second press cannot pay again during the flight.
    if (row->btnClaim) row->btnClaim->SetInteractable(false);
    // Ends the claim on both payment paths: gives input back and dims the row. The row is held by
    // a checked reference because the flight may outlast it.
    const auto done = [row] {
        if (auto* manager = StoreManager::Instance()) manager->EnableInteraction();
        if (row) row->SetOpacity(kClaimedOpacity);
    };
    CoinsManagerCV* wallet = CoinsManagerCV::Instance();
    if (!wallet) {
        // No wallet on screen: the coins are paid without their flight.
        VC::UpdateCoins(VC::total_user_coins + kClaimCoins);
        done();
    } else {
        wallet->SetupManagerSettings(kClaimMultiplier, true, true, true);
        wallet->AddCoinsNew(row->btnClaim ? row->btnClaim->transform() : nullptr, kClaimIcons, glm::vec3(0),
                            coinsTransform.get(), nullptr, done);
    }
    // The claimed picture appears at once, while the dimming waits for done.
    if (auto* face = row->btnClaim ? row->btnClaim->GetComponent<wm::Image>() : nullptr) face->sprite = spt_Claimed;
}

void BadgeDetailsHandler::OpenPanel() { SetShown(moreGamePanel, true); }

void BadgeDetailsHandler::ClosePanel() { SetShown(moreGamePanel, false); }

void BadgeDetailsHandler::OpenGameLink(const std::string& link) { AppRating::OpenLink(link); }

void BadgeDetailsHandler::RestData() {
    // Rows returns its own list of pointers, so destroying the objects does not disturb this loop
    // as walking the live children would.
    for (ItemContainer* row : Rows()) wm::DestroyImmediate(row->gameObject());
}
