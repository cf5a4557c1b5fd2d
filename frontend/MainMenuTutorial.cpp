/*
 * Switches three things with one flag: the hand, the Play button's canvas sorting override and
 * this object's dimming image; a button without a canvas is skipped.
 */
#include "frontend/MainMenuTutorial.h"

#include "core/SetShown.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

WM_REGISTER_COMPONENT(MainMenuTutorial)

void MainMenuTutorial::ShowPlayGameTutorial() { Show(true); }

void MainMenuTutorial::HidePlayGameTutorial() { Show(false); }

void MainMenuTutorial::Show(bool shown) {
    SetShown(handPress, shown);
    if (auto* canvas = playButton ? playButton->GetComponent<wm::Canvas>() : nullptr) canvas->overrideSorting = shown;
    if (auto* dimming = GetComponent<wm::Image>()) dimming->SetEnabled(shown);
}
