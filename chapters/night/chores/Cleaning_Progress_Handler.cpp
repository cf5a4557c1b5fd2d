/*
 * Animates the cleaning bar towards the latest share and reports when it is full. Update_Progress
 * sets a new target and restarts the clock, and Update moves the shown value, image and text until
 * the target or the time is reached. At 100, the event is raised on a later Update than the one
 * that filled the bar.
 */
#include "chapters/night/chores/Cleaning_Progress_Handler.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "chapters/night/NC_UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

WM_REGISTER_COMPONENT(Cleaning_Progress_Handler)

void Cleaning_Progress_Handler::visit(wm::FieldVisitor& v) {
    v.field("Progress_Text", Progress_Text);
    v.field("Fillabe_Image", Fillabe_Image);
    v.field("TimeToComplete", TimeToComplete);
    v.field("Progress_Complete_Event", Progress_Complete_Event);
}

void Cleaning_Progress_Handler::OnEnable() {
    Never_Again = false;
    last_Value = 0;
}

void Cleaning_Progress_Handler::Update_Progress(float Current_Progress_Value) {
    // Taken before SetActive, whose OnEnable zeroes last_Value, so a hidden bar resumes from its
    // earlier share.
    last_LastValue = last_Value;
    Current_Value = Current_Progress_Value;
    current_Time = 0;
    if (last_Value < 100) gameObject()->SetActive(true);
}

void Cleaning_Progress_Handler::Update() {
    if (Never_Again) return;
    if (last_Value <= 100 && last_Value < Current_Value && current_Time <= 1) {
        // A bar of no duration jumps at once.
        current_Time += TimeToComplete > 0 ? wm::Time::deltaTime() / TimeToComplete : 2.0f;
        // From 20 to 50 at half time gives 35; a target of 33.4 ends at 33, so the time limit ends
        // that run.
        last_Value = std::trunc(last_LastValue + (Current_Value - last_LastValue) * std::min(current_Time, 1.0f));
        if (Fillabe_Image) Fillabe_Image->SetFillAmount(last_Value / 100);
        if (Progress_Text) Progress_Text->text = std::to_string(static_cast<int>(last_Value)) + "%";
    } else if (last_Value >= 100) {
        // Set before the event, so a listener that takes time or throws no second completion.
        Never_Again = true;
        Progress_Complete_Event.Invoke();
    }
}

void Cleaning_Progress_Handler::ResetBar() {
    last_Value = 0;
    Current_Value = 0;
    if (Fillabe_Image) Fillabe_Image->SetFillAmount(0);
}

Cleaning_Progress_Handler* Cleaning_Progress_Handler::OfScene() {
    auto* ui = NC_UIManager::Instance();
    return ui && ui->cleaningProgressHandler ? ui->cleaningProgressHandler->GetComponent<Cleaning_Progress_Handler>()
                                             : nullptr;
}
