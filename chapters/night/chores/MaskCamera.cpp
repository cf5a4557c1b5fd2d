/*
 * Turns the texture coordinate the Eraser touches into a stamp on the mask, once a frame. RestMask
 * and Clean_All only set flags, which LateUpdate applies in the order dirty, clean, stamp, so a
 * stamp made in the frame of a reset survives it. While there is no target mask the flags stay set
 * and wait.
 */
#include "chapters/night/chores/MaskCamera.h"

#include "chapters/night/chores/ResetMask.h"

WM_REGISTER_COMPONENT(MaskCamera)

void MaskCamera::BindMethods(wm::MethodTable& t) {
    t.Add("RestMask", &MaskCamera::RestMask);
    t.Add("Clean_All", &MaskCamera::Clean_All);
}

void MaskCamera::Awake() { EraserData = GetComponent<Eraser>(); }

void MaskCamera::Stamp(wm::AlphaTexture& mask, glm::vec2 uv, float hole) {
    if (!(hole > 0)) return;
    const glm::vec2 at = uv * hole;
    // Position and side are fractions of the mask. With hole 1024 and uv 0.5 the square starts at
    // (512 - 128) / 1024 = 0.375 and is 0.25 wide, so a larger hole makes a smaller stamp.
    mask.FillSquare((at.x - kStampTexels / 2) / hole, (at.y - kStampTexels / 2) / hole, kStampTexels / hole, kClean);
}

// The mask last wiped, else the scene's first.
wm::AlphaTexture* MaskCamera::Target() const {
    if (EraserData && EraserData->objMask) return EraserData->objMask.get();
    if (ResetMask::Instance && !ResetMask::Instance->Mask.empty()) return ResetMask::Instance->Mask.front().get();
    return nullptr;
}

void MaskCamera::LateUpdate() {
    holepos.reset();
    Eraser* brush = EraserData.get();
    if (brush && brush->texturecord && brush->objMask) {
        // A colour texture of no size of its own (a placeholder) is as wide as the mask.
        const int width = brush->albedo && brush->albedo->width() > 0 ? brush->albedo->width() : brush->objMask->width();
        holeSize = brush->BrushSize * static_cast<float>(width);
        holepos = *brush->texturecord * holeSize;
    }
    wm::AlphaTexture* target = Target();
    if (!target) return;
    if (firstFrame) {
        firstFrame = false;
        target->Fill(0);
    }
    if (Clean_All_Texture) {
        Clean_All_Texture = false;
        target->Fill(kClean);
    }
    if (holepos) {
        Stamp(*target, *holepos / holeSize, holeSize);
        holepos.reset();
    }
}
