#pragma once
// The store's chosen looks on the house: its rooms' and cribs' models, the baby's eyes, skin and
// hair, and the mother's outfit and hair. Sits beside the house controller, which dresses the
// house through it at start and after every store save.

#include <string>
#include <vector>

#include "chapters/common/CategoryOjbects.h"
#include "engine/core/Color.h"
#include "engine/core/MonoBehaviour.h"

class HouseStoreLooks : public wm::MonoBehaviour {
    WM_COMPONENT(HouseStoreLooks, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;

    std::vector<CategoryOjbects> store_models, mother_store_models;
    std::vector<std::string> baby_eyes;                       // eye textures by chosen item
    std::vector<wm::Color> baby_hair_color, baby_skin_color;  // colours by chosen item

    void SetStoreTextures();
    void SetMotherStoreTextures();
};
