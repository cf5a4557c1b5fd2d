/*
 * Ties the UI classes to the engine's frame loop through static functions, with no UiModule object
 * to own. Install hooks RunFrame into the Input phase, and RunFrame then carries each frame from
 * layout through pointer events to control colours. The one piece of state held here is RunFrame's
 * cached list of selectables.
 */
#include "engine/ui/UiModule.h"

#include "engine/core/FrameHooks.h"
#include "engine/ui/Button.h"
#include "engine/ui/CachedFind.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/OnScreenJoystick.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/TouchButton.h"
#include "engine/ui/TouchLookPad.h"
#include "engine/ui/UiTree.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace wm {

// A component type that scene files name needs its own line in this list.
void UiModule::Install() {
    // Scene files name these classes only as strings: touching each keeps it linked.
    RectTransform::StaticType();
    Canvas::StaticType();
    CanvasScaler::StaticType();
    CanvasGroup::StaticType();
    RectMask::StaticType();
    Image::StaticType();
    Text::StaticType();
    Button::StaticType();
    Toggle::StaticType();
    Slider::StaticType();
    Dropdown::StaticType();
    InputField::StaticType();
    ScrollRect::StaticType();
    HorizontalLayoutGroup::StaticType();
    VerticalLayoutGroup::StaticType();
    GridLayoutGroup::StaticType();
    OnScreenJoystick::StaticType();
    TouchButton::StaticType();
    TouchLookPad::StaticType();
    FrameHooks::Add(FramePhase::Input, &UiModule::RunFrame);
}

void UiModule::RunFrame() {
    static CachedFind<Selectable> selectables;  // keeps itself in step with the component lists
    // Layout comes first because hit-testing reads the rectangles and canvas placement it leaves
    // behind.
    UiTree::RefreshAll();
    EventSystem::Process();
    // Fetched after the pointer events, so controls that their handlers added or removed are
    // already accounted for.
    const auto found = selectables.Get();
    for (Selectable* s : *found) s->RefreshTransition();
}

// The selectables cache needs no clearing here, since it follows the component lists by itself.
void UiModule::Reset() {
    EventSystem::Reset();
    Screen::Reset();
}

}  // namespace wm
