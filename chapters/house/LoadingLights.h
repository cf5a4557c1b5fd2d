#pragma once
// A room's own baked lighting: it owns one slot of the scene's lightmap list and puts its
// day or night maps there when the light changes (and its day maps whenever it is enabled).

#include <string>
#include <vector>

#include "chapters/house/LightMapProperties.h"
#include "engine/core/MonoBehaviour.h"

class LoadingLights : public wm::MonoBehaviour {
    WM_COMPONENT(LoadingLights, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override { LoadDay(); }
    void Start() override;
    void OnDestroy() override;

    void OnLightChange(int id);
    void LoadDay() { LoadingData(lightMapDay); }
    void LoadNight() { LoadingData(lightMapNight); }
    void LoadSceneAdditively(const std::string& sceneNo);

    std::vector<LightMapProperties> lightMapDay;
    std::vector<LightMapProperties> lightMapNight;
    int k = -1;  // the owned slot; -1 when no slot was handed out

private:
    void LoadingData(const std::vector<LightMapProperties>& maps);
    int subscription_ = 0;
};
