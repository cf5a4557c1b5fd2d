#pragma once
// Dresses a baby model in one of three outfits chosen by the preference "babyClothes": the
// plain diaper and body (0 or anything unknown), or pyjamas with the first or second shirt.

#include <memory>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/render/Material.h"
#include "player/IBClothesController.h"

class BabyClothesController : public wm::MonoBehaviour, public IBClothesController {
    WM_COMPONENT(BabyClothesController, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    static constexpr const char* kClothesKey = "babyClothes";

    wm::Ref<wm::GameObject> babyDiaper, pyjamas, babyBody;
    std::shared_ptr<wm::Material> shirt1Mat, shirt2Mat;
    std::vector<std::shared_ptr<wm::Material>> Current_Mat;  // the last material list built
    int no = 0;

    void Start() override { changeClothes(); }
    void changeClothes();
    // No look of the store reaches the clothes yet.
    void OnClothesChanged(std::shared_ptr<wm::Texture>, std::shared_ptr<wm::Texture>,
                          const wm::Color&, const wm::Color&) override {}

private:
    void DressInPyjamas(const std::shared_ptr<wm::Material>& shirt);
};
