#pragma once
// Places the rewards in a scene with placeable spots: the owned and placed decorations at
// the start, and a new one with a fly-over of the placement camera while the screens hide.
// While enabled it is the store's placement handler.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "frontend/RewardItemPlacement.h"

struct RewardItemData {
    int id = 0;
    std::string resoursePath;
    wm::Ref<wm::Transform> parent;  // the spot
    bool canShowPlacement = true;

    void visit(wm::FieldVisitor& v) {
        v.field("id", id);
        v.field("resoursePath", resoursePath);
        v.field("parent", parent);
        v.field("canShowPlacement", canShowPlacement);
    }
};

struct CanvasObject {
    wm::Ref<wm::GameObject> canvas;
    bool isActive = false;

    void visit(wm::FieldVisitor& v) {
        v.field("canvas", canvas);
        v.field("isActive", isActive);
    }
};

class RewardItemsManager : public wm::MonoBehaviour {
    WM_COMPONENT(RewardItemsManager, wm::MonoBehaviour)
public:
    using Call = std::function<void()>;
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    std::vector<RewardItemData> rewardItemDatas;  // indexed by reward id
    wm::Ref<wm::GameObject> placeItemCamera;
    std::vector<CanvasObject> canvases;
    int selectedId = -1;
    wm::Ref<RewardItemPlacement> placementItem;
    std::shared_ptr<const wm::AudioClip> clip;
    Call onRewardGivenCallback;
    // How long the fly-over waits for the decoration to arrive under its spot.
    static constexpr float kArrivalTimeout = 3;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnRewardGiven(int id, Call callback);
    void HideCamera();
    void DisableCanvases();
    void EnableCanvases();
    void PlaySound();

private:
    RewardItemData* Spot(int id);
    void Place(const RewardItemData& spot);
    void Finish();
    wm::Coroutine FlyOver(wm::Ref<wm::Transform> spot);
    wm::Coroutine AnimateCamera(wm::Ref<RewardItemPlacement> placement);
    wm::Ref<wm::GameObject> storeRoot_;
};
