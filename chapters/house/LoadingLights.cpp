/*
 * Writes a room's baked maps into the lightmap list of the current render settings. Awake takes
 * the slot that every later load writes to, and Start subscribes to the rooms manager's light
 * change, which then picks the day or the night maps.
 */
#include "chapters/house/LoadingLights.h"

#include "chapters/house/LightObjReference.h"
#include "chapters/house/RoomsManager.h"
#include "engine/render/LightmapSettings.h"
#include "engine/scene/SceneManager.h"

WM_REGISTER_COMPONENT(LoadingLights)

void LoadingLights::BindMethods(wm::MethodTable& t) {
    t.Add("OnLightChange", &LoadingLights::OnLightChange);
    t.Add("LoadDay", &LoadingLights::LoadDay);
    t.Add("LoadNight", &LoadingLights::LoadNight);
    t.Add("LoadSceneAdditively", &LoadingLights::LoadSceneAdditively);
}

void LoadingLights::visit(wm::FieldVisitor& v) {
    v.field("lightMapDay", lightMapDay);
    v.field("lightMapNight", lightMapNight);
}

void LoadingLights::Awake() {
    // The counter is raised before it is read: from -1 the first room gets slot 0, the next one
    // slot 1.
    if (LightObjReference* slots = LightObjReference::Instance()) k = ++slots->valueofIndex;
}

void LoadingLights::Start() {
    subscription_ = RoomsManager::onLightChange.Subscribe([this](int id) { OnLightChange(id); }, this);
}

// The subscribed lambda holds this object's pointer, so it must not outlive the object.
void LoadingLights::OnDestroy() { RoomsManager::onLightChange.Unsubscribe(subscription_); }

void LoadingLights::OnLightChange(int id) {
    // 0 means day and any other id means night.
    if (id == 0)
        LoadDay();
    else
        LoadNight();
}

void LoadingLights::LoadSceneAdditively(const std::string& sceneNo) {
    wm::SceneManager::LoadScene(sceneNo, wm::LoadSceneMode::Additive);
}

// Every map goes to the one owned slot, so of several the last stays; a slot outside the
// list changes nothing.
void LoadingLights::LoadingData(const std::vector<LightMapProperties>& maps) {
    // The edit is made on a copy and the whole list is assigned back, which keeps the other rooms'
    // slots.
    std::vector<wm::LightmapData> list = wm::RenderSettings::current().lightmaps;
    for (const LightMapProperties& map : maps) {
        const wm::LightmapData entry = wm::LightmapSettings::Entry({map._light, map._dir});
        if (k < 0 || k >= static_cast<int>(list.size())) continue;
        list[k] = entry;
        wm::RenderSettings::current().lightmaps = list;
    }
}
