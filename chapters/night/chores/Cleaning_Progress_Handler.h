#pragma once
// The cleaning chores' progress bar: it runs up to each new share in whole numbers, never
// backwards, and raises its completion once per enabling when it reaches 100.

#include "engine/core/EventList.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class Cleaning_Progress_Handler : public wm::MonoBehaviour {
    WM_COMPONENT(Cleaning_Progress_Handler, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;

    wm::Ref<wm::Text> Progress_Text;
    wm::Ref<wm::Image> Fillabe_Image;
    float TimeToComplete = 1;
    float Current_Value = 0, last_Value = 0, last_LastValue = 0, current_Time = 0;
    wm::EventList Progress_Complete_Event;
    bool Never_Again = false;

    void OnEnable() override;
    void Update() override;
    void Update_Progress(float Current_Progress_Value);
    // Back to empty, as the chore hooks leave it at a level's start; the text waits for the next run.
    void ResetBar();
    // The bar of the night's canvas manager, when there is one.
    static Cleaning_Progress_Handler* OfScene();
};
