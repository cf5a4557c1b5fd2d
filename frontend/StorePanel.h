#pragma once
// The data hub of the coin store and the reward store: the saved lists "store_d" and
// "rstore_d", the shipped catalogue they are merged with, purchases, equipping, the reward
// rules of the bonus levels and the routing of placements. Sources by concern:
// StorePanel.cpp (start, fields, names), StorePanel_catalogue.cpp (catalogue, merge, save,
// look-ups), StorePanel_purchase.cpp (coin purchases and equipping), StorePanel_rewards.cpp
// (reward list rules), StorePanel_placement.cpp (reward taps and placement routing).

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "frontend/RewardItem.h"
#include "frontend/StoreData.h"
#include "frontend/Store_Cat_Images.h"

class StoreItem;
class RewardItemUI;

class StorePanel : public Singleton<StorePanel> {
    WM_COMPONENT(StorePanel, Singleton<StorePanel>)
public:
    using Call = std::function<void()>;
    using OnRewarded = std::function<void(int id, Call done)>;

    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    // The shipped catalogue (a resource path) the scene's defaults come from.
    std::string catalogue = "Store/catalogue";
    std::vector<Store_Cat_Images> store_images;
    std::vector<StoreData> all_store_data;
    std::string lock_image_coins, unlock_image, equiped_image, lock_image, lock_image_2;
    wm::Ref<wm::GameObject> unlock_particles;
    std::array<int, 3> selected_item_to_unlock{0, 0, 0}, previous_select_id{0, 0, 0};
    wm::Ref<wm::GameObject> previousSelectedItem;
    std::vector<int> mainCatIdItems{0, 4, 5};
    // Reward side.
    std::vector<RewardItem> rewardList;
    std::array<int, 3> selected_reward_item_to_unlock{0, 0, 0};
    std::array<int, 3> selectedRewardItemsForBonusLevel{0, 1, 2},
        dummyRewardItemsForBonusLevel{3, 4, 5};
    int selectedRewardBoxItemForBL = 31;
    wm::Ref<wm::GameObject> boxAlertPanel, itemPlacedPopup;
    std::vector<int> dummyAletItemsList{0, 1, 2, 0, 1, 2};

    static constexpr const char* STORE_TEXTURE_FOLDER = "Store/Textures/";
    static constexpr const char* STORE_SPRITE_FOLDER = "Store/Sprites/";
    // A box bought while prizes are left, paid and waiting for the runner bonus level to
    // open it: its id, or absent (-1). Saved with the payment; the runner clears it.
    static constexpr const char* PENDING_BOX = "store_pending_box";
    static inline const std::vector<int> coins_to_unlock_item{300, 300, 300, 300, 300};
    static inline const std::vector<int> keys_to_unlock_item{2, 5, 5, 5, 5};
    static inline bool is_unlcok_item = false;
    static inline std::optional<RewardItem> selectedRewardItem;
    static inline int currentRewardId = 0;
    static inline OnRewarded onRewardGiven;
    static inline wm::Event<> OnCoinsGiven;

    void OnAwake() override;

    // Catalogue, merge and save (StorePanel_catalogue.cpp).
    void LoadData();
    void LoadRData();
    void SaveData();
    void SaveRData();
    void SendEvent();
    int GetCategorySelection(int cat_id, int id) const;
    ModelImage GetCategoryTexture(int cat_id, int id) const;
    std::string GetImage(int c, int sc, int k) const;
    std::string GetSubCategoryImage(int c, int sc) const;
    // The sprite of a reward, from the shipped catalogue only; `lock_image` otherwise.
    std::string GetRewardImage(int id) const;
    StoreObject* Item(int m, int s, int k);
    const StoreObject* Item(int m, int s, int k) const;
    void UpdateStoreObject(int m, int s, int k, bool is_slected, bool is_lcked_selected,
                           bool is_unlockedd);
    // The saved list `saved` merged onto the defaults `defaults` (the merge of LoadData).
    static std::vector<StoreData> Merge(const std::vector<StoreData>& saved,
                                        const std::vector<StoreData>& defaults);
    // A picture or texture name fit to append to a resource folder.
    static bool IsPlainName(const std::string& name);

    // Coin purchases and equipping (StorePanel_purchase.cpp).
    void OnItemTapped(StoreItem& cell);
    void CancelPendingPurchase();
    // The coin price of main category m; none for a category without one.
    static std::optional<int> CoinPrice(int m);
    static std::optional<int> KeyPrice(int page);
    void EnableInteraction();
    void PlayParticlsAtPosition(glm::vec3 position, Call onDone);

    // Reward list rules (StorePanel_rewards.cpp).
    void SetBonusLevelRewardItems();
    void UpdateReward();
    void CheckRewardedBoxStatus();
    void CalculateItemsData();
    int GetFirstLockedBox() const;
    int GetFirstLockedRewardItem() const;
    void CheckSelectedBoxPreviouseRecord(int bxId);
    RewardItem* Reward(int id);
    // The box paid and waiting to be opened, or -1.
    static int PendingBox();

    // Reward taps and placement routing (StorePanel_placement.cpp).
    void OnRewardTapped(RewardItemUI& cell);
    void OnRewardGiven(int id, Call done);
    void ResetItemClicked();

    // Names called by string; also the script driver's way in.
    void BuyItem(int m, int s, int k);
    void TapReward(int page, int id);

private:
    void LoadCatalogue();
    void PayCoins(StoreItem* cell, Call onDone);
    void Equip(StoreItem& cell, StoreObject& item);
    void StartPurchase(StoreItem& cell, StoreObject& item);
    void RefusePurchase();
    void ShowShortage(int currency);
    void PayKeys(RewardItemUI* cell, int page, int id, Call onDone);
    void PlaceReward(RewardItemUI& cell, RewardItem& reward);
    void EndRewardTap();
    void GrantPaidReward(int page, RewardItem& reward);
    bool CommitPurchase(const char* balanceKey, int balance, bool store, int pendingBox);
    void FlySpend(int currency, int before, int price, wm::Transform* to, Call onDone);

    std::vector<StoreData> defaults_;
};
