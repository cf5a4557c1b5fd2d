#pragma once
// Which parts of the surface shader one draw needs. A software rasteriser runs both sides
// of a branch for every pixel, so each mix is built as a program of its own that holds
// only the texture lookups and lighting the surface uses.

#include <string>

#include "engine/render/gl/DrawList.h"

namespace wm {

struct SurfaceFeatures {
    bool textured = false;
    bool masked = false;
    bool video = false;
    bool outline = false;
    bool lit = false;
    bool lightAtCorners = false;  // lit and flat-faced: the light is the same across a face
    bool batched = false;         // world-space corners carrying their surface's colours

    // `sceneLit`: the scene has a light; `flatFaces`: the mesh's triangles each share one normal.
    static SurfaceFeatures Of(const DrawItem& item, bool sceneLit, bool flatFaces);

    // One number per mix, the same for equal mixes.
    unsigned Key() const;
    // The shader's #define lines for this mix.
    std::string Defines() const;
};

}  // namespace wm
