#pragma once
// The throw game's own loading screen: a bar that runs to full while the game's scene loads
// held back, then lets it in.

#include <memory>
#include <string>

#include "engine/coroutine/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ThrowGame {

class SplashScreen : public wm::MonoBehaviour {
    WM_COMPONENT_NAMED(SplashScreen, wm::MonoBehaviour, "SplashScreen")
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    float value = 0;
    float val = 0;
    float duration = 3;
    wm::Ref<wm::Image> slidderFillerImg;
    wm::Ref<wm::GameObject> tapToPlay;
    wm::Ref<wm::Text> progressText;

    void Start() override;
    void StartGame();
    // The bar's words for a value: its whole percent.
    static std::string PercentText(float value);

private:
    wm::Coroutine LoadScene();
    wm::Coroutine FillBar(float from, float seconds);
    void ShowValue(float shown);

    std::shared_ptr<wm::AsyncOperation> load_;
    wm::CoroutineId loadCo_ = 0, fillCo_ = 0;
};

}  // namespace ThrowGame
