/*
 * Measures how much of the masks is wiped, in passes that Update starts one at a time through the
 * ready flag. Each pass counts, passes the percentage to the cleaning bar and waits before the
 * next may begin. Passing the limit switches the wiping tools off, but the passes go on.
 */
#include "chapters/night/chores/MaskFillAmount.h"

#include <algorithm>

#include "chapters/night/NC_UIManager.h"
#include "chapters/night/chores/Cleaning_Progress_Handler.h"
#include "chapters/night/chores/MaskCamera.h"
#include "chapters/night/chores/ResetMask.h"
#include "core/SetShown.h"
#include "engine/audio/AudioSource.h"

WM_REGISTER_COMPONENT(MaskFillAmount)

namespace {
constexpr float kFirstWait = 0.5f;
}

void MaskFillAmount::visit(wm::FieldVisitor& v) {
    v.field("MaskCount", MaskCount);
    v.field("maxFill", maxFill);
    v.field("PercentageUpdateTime", PercentageUpdateTime);
}

void MaskFillAmount::Start() {
    fillpercent = 0;
    fillPixel = 0;
    isCanvasEnabled = false;
}

// A pass cut short by the object going away starts afresh when it comes back.
void MaskFillAmount::OnEnable() { ready = true; }

void MaskFillAmount::Update() {
    if (ready) StartCoroutine(Pass());
}

wm::Coroutine MaskFillAmount::Pass() {
    // Stays false until the pass has ended, which keeps Update from starting a second one beside
    // it.
    ready = false;
    if (onetime) co_await wm::WaitForSeconds{kFirstWait};
    Count();
    co_await wm::WaitForSeconds{PercentageUpdateTime};
    ready = true;
}

float MaskFillAmount::Percent(int clean, int maxFill) {
    // With maxFill 200000, 50000 clean texels give 25. A maxFill of 0 gives 100, which ends the
    // wiping at the first count.
    return maxFill > 0 ? static_cast<float>(clean) / static_cast<float>(maxFill) * 100 : 100;
}

void MaskFillAmount::Count() {
    fillPixel = 0;
    if (ResetMask* masks = ResetMask::Instance) {
        // A negative MaskCount counts no masks, and one above the number of masks stops at the
        // last.
        const size_t n = std::min(static_cast<size_t>(std::max(MaskCount, 0)), masks->Mask.size());
        for (size_t i = 0; i < n; ++i) fillPixel += masks->Mask[i]->CountAtLeast(kCleanAlpha);
    }
    fillpercent = Percent(fillPixel, maxFill);
    if (fillpercent > kDone) FinishWiping();
    auto* ui = NC_UIManager::Instance();
    // The dialog canvas is opened at the first count only, and isCanvasEnabled is set only if it
    // was hidden until then.
    if (onetime) {
        onetime = false;
        if (ui && ui->canvas_dialog && !ui->canvas_dialog->activeSelf()) {
            SetShown(ui->canvas_dialog, true);
            isCanvasEnabled = true;
        }
    }
    if (auto* bar = Cleaning_Progress_Handler::OfScene()) bar->Update_Progress(fillpercent);
}

void MaskFillAmount::FinishWiping() {
    // Count sends this value to the bar afterwards, so the bar jumps from just above 96 to full.
    fillpercent = 100;
    if (auto* brush = GetComponent<Eraser>()) {
        if (brush->brush) brush->brush->SetActive(false);
        brush->SetEnabled(false);
    }
    if (auto* sound = GetComponent<wm::AudioSource>()) sound->SetEnabled(false);
    // This only sets a flag; the mask is filled in the stamper's LateUpdate.
    if (auto* stamper = GetComponent<MaskCamera>()) stamper->Clean_All();
}
