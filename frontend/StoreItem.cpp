/*
 * Draws one store cell from the record StorePanel holds at the cell's three indices, and passes
 * taps back to the panel. Refresh runs on each enable and can be called by name; it looks the
 * record up afresh and picks one of the three Show methods.
 */
#include "frontend/StoreItem.h"

#include "core/SetShown.h"
#include "frontend/StorePanel.h"

WM_REGISTER_COMPONENT(StoreItem)

void StoreItem::BindMethods(wm::MethodTable& t) {
    t.Add("OnToggleClicked", &StoreItem::OnToggleClicked);
    t.Add("Refresh", &StoreItem::Refresh);
}

void StoreItem::visit(wm::FieldVisitor& v) {
    v.field("id", id);
    v.field("cat_id", cat_id);
    v.field("main_cat_id", main_cat_id);
    v.field("image", image);
    v.field("picture", picture);
    v.field("tick_icon", tick_icon);
    v.field("isOn", isOn);
}

void StoreItem::OnEnable() {
    Refresh();
}

void StoreItem::OnToggleClicked() {
    // Without a store in the scene the tap is dropped.
    if (auto* store = StorePanel::Instance()) store->OnItemTapped(*this);
}

// An index beyond the list keeps the cell as it is.
void StoreItem::Refresh() {
    auto* store = StorePanel::Instance();
    const StoreObject* item = store ? store->Item(main_cat_id, cat_id, id) : nullptr;
    if (!item) return;
    // GetImage falls back to the store's lock image when the catalogue has no usable picture for
    // these indices.
    if (picture) picture->sprite = store->GetImage(main_cat_id, cat_id, id);
    // Ownership is tested first, so a record marked selected but not open still shows as locked.
    if (!item->is_open)
        ShowLocked();
    else if (item->is_selected)
        ShowEquipped();
    else
        ShowBought();
}

void StoreItem::ShowLocked() {
    auto* store = StorePanel::Instance();
    if (image && store) image->sprite = store->lock_image_coins;
    SetShown(tick_icon, false);
}

void StoreItem::ShowBought() {
    auto* store = StorePanel::Instance();
    if (image && store) image->sprite = store->unlock_image;
    SetShown(tick_icon, false);
    isOn = false;
}

void StoreItem::ShowEquipped() {
    auto* store = StorePanel::Instance();
    // The three states differ in this background sprite and the tick; the item's picture stays the
    // same.
    if (image && store) image->sprite = store->equiped_image;
    SetShown(tick_icon, true);
    isOn = true;
}
