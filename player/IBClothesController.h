#pragma once
// What a baby's clothes controller is told when the store's choice of looks changes.

#include <memory>

#include "engine/core/Color.h"
#include "engine/render/Texture.h"

class IBClothesController {
public:
    virtual ~IBClothesController() = default;
    virtual void OnClothesChanged(std::shared_ptr<wm::Texture> clothes,
                                  std::shared_ptr<wm::Texture> eyes, const wm::Color& hair,
                                  const wm::Color& skin) = 0;
};
