#pragma once
// The script verbs of the UI, which act as a person would on what is on screen: texts,
// buttons, tap, select, type, toggle, slide, drag, scroll, wait-text, and ui-check (whether the
// screen can be read). A control must be visible and interactable, and a touch must not land
// on something covering it.

namespace wm {

class ScriptDriver;

class UiVerbs {
public:
    static void Register(ScriptDriver& driver);
};

}  // namespace wm
