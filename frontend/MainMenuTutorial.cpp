#include "frontend/MainMenuTutorial.h"

WM_REGISTER_COMPONENT(MainMenuTutorial)

void MainMenuTutorial::ShowPlayGameTutorial() {
    if (hand) hand->SetActive(true);
}
