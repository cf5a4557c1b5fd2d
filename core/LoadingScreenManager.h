#pragma once
// On the game manager's loading canvas: its background follows the screen class, and while
// it is up it shows the gameplay banner (and, from its second showing on, the medium
// rectangle).

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Image.h"

class LoadingScreenManager : public wm::MonoBehaviour {
    WM_COMPONENT(LoadingScreenManager, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override { v.field("bg", bg); }

    wm::Ref<wm::Image> bg;
    bool isFirstTime = true;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    wm::Coroutine ShowBannersWhenLoaded();
    wm::CoroutineId waiting_ = 0;
};
