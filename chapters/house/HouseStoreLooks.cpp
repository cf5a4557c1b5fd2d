/*
 * Passes the store panel's choices to StoreLooks, together with the model, eye and colour lists
 * serialized here. Without a store panel nothing is touched. SetStoreTextures includes the mother,
 * and SetMotherStoreTextures can also be called alone to redo only her.
 */
#include "chapters/house/HouseStoreLooks.h"

#include "chapters/common/StoreLooks.h"
#include "frontend/StorePanel.h"

WM_REGISTER_COMPONENT(HouseStoreLooks)

void HouseStoreLooks::visit(wm::FieldVisitor& v) {
    v.field("store_models", store_models);
    v.field("mother_store_models", mother_store_models);
    v.field("baby_eyes", baby_eyes);
    v.field("baby_hair_color", baby_hair_color);
    v.field("baby_skin_color", baby_skin_color);
}

void HouseStoreLooks::SetStoreTextures() {
    const StorePanel* store = StorePanel::Instance();
    if (!store) return;
    StoreLooks::DressRooms(*store, store_models);
    StoreLooks::DressBaby(*store, store_models, baby_eyes, baby_skin_color, baby_hair_color);
    SetMotherStoreTextures();
}

void HouseStoreLooks::SetMotherStoreTextures() {
    if (const StorePanel* store = StorePanel::Instance())
        StoreLooks::DressMother(*store, mother_store_models);
}
