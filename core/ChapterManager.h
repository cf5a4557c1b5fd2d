#pragma once
// A chapter tile of the home menu: shows its lock overlay while the chapter's unlock key is
// not exactly 1 and, when locked, which of the coin-unlock panel's two children fits (the
// first when the chapter before it is open); it looks again when the menu sells a chapter.

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"

class ChapterManager : public wm::MonoBehaviour {
    WM_COMPONENT(ChapterManager, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    wm::Ref<wm::GameObject> unlock_panel;
    wm::Ref<wm::GameObject> coins_btns_panel;
    wm::Ref<wm::GameObject> coins_btns_android_panel;
    int id = 0;  // position in the blackboard's chapter keys

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void ResetChapter();

private:
    // Open only at exactly 1.
    static bool IsOpen(int chapter);
    void ShowChild(int index, bool show);
};
