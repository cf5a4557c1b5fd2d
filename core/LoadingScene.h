#pragma once
// An alternative relay with a progress bar: loads "Scene_no" in the background, fills the
// game manager's bar as it goes, and lets the scene in once the bar is full.

#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/ui/Image.h"

class LoadingScene : public wm::MonoBehaviour {
    WM_COMPONENT(LoadingScene, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t) {
        t.Add("Finish", &LoadingScene::Finish);
        t.Add("Poll", &LoadingScene::Poll);
    }
    void visit(wm::FieldVisitor& v) override;

    std::shared_ptr<wm::AsyncOperation> async;
    wm::Ref<wm::Image> innerbar;
    wm::Ref<wm::Image> blackscreen;
    float wait = 1;
    int scene_no = 0;

    void Start() override;
    void Finish();
    void Poll();

private:
    void FillTo(float fill, float seconds, std::function<void()> then);
    void AllowActivation();
};
