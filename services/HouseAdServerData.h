#pragma once
// The cross-promotion: fetches the list of the maker's other applications once, picks the
// next active one that is not installed, downloads its picture into the cache, and opens
// its store page when the ad is tapped. Showing the ad is switched off.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Image.h"

struct AdDateFromServer {
    std::string id, name, image_url, value, desc;
};

struct Ad {
    std::string id, name;
    std::shared_ptr<wm::Sprite> image;
    std::string value, desc;
};

class HouseAdServerData : public wm::MonoBehaviour {
    WM_COMPONENT(HouseAdServerData, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;
    static HouseAdServerData* Instance() { return instance.get(); }

    static constexpr const char* kCursorKey = "houseAdCounter";
    static constexpr const char* kShownPrefix = "houseAdShown_";

    std::vector<AdDateFromServer> adData;
    Ad ad;
    std::string listUrl;  // the list file's address, a setting of the scene
    std::string url;
    int currentAd = 0;
    bool isLoaded = false;
    bool isLoadingAd = false;
    wm::Ref<wm::Image> AdImage;
    wm::Ref<wm::GameObject> panel;
    bool IsAdAvailableForThisUser = true;
    int maxAdCounter = 0;  // 0: no limit on how often one application is promoted
    int maxRecheckCounter = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    bool ShowHouseAd() const { return false; }
    void LoadHouseAd();
    void DisableAd(bool reload);
    void ClickADBtn();
    void StopImageDownload();
    static bool CheckAppInstall(const std::string& packageId);

    // Reads the list text; entries whose id is not an application id are left out.
    void ReadList(const std::string& text);
    static bool IsApplicationId(const std::string& id);
    static std::string StoreLink(const std::string& id);

private:
    bool IsActive(int index) const { return adData[static_cast<size_t>(index)].value == "1"; }
    bool Exhausted(int index) const;
    void Download(const AdDateFromServer& entry);
    void SaveCursor();
    static inline wm::Ref<HouseAdServerData> instance;
    bool downloadStarted_ = false;
};
