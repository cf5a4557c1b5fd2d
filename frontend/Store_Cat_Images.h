#pragma once
// The shipped pictures of the coin store, indexed as the saved list is: per main category,
// per sub-category its tab icon and one ModelImage per item (the cell's sprite and the
// clean and dirty textures the chapters put on their models).

#include <string>
#include <vector>

#include "engine/core/FieldVisitor.h"

struct ModelImage {
    std::string store_image;
    std::string model_image_clean;
    std::string model_image_dirty;

    void visit(wm::FieldVisitor& v) {
        v.field("store_image", store_image);
        v.field("model_image_clean", model_image_clean);
        v.field("model_image_dirty", model_image_dirty);
    }
};

struct Store_Sub_Cat_Images {
    int id = 0;
    std::string icon;
    std::vector<ModelImage> sc_images;

    void visit(wm::FieldVisitor& v) {
        v.field("id", id);
        v.field("icon", icon);
        v.field("sc_images", sc_images);
    }
};

struct Store_Cat_Images {
    int id = 0;
    std::vector<Store_Sub_Cat_Images> c_images;

    void visit(wm::FieldVisitor& v) {
        v.field("id", id);
        v.field("c_images", c_images);
    }
};
