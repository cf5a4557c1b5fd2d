#pragma once
// Loads the game's resources by path, without extension, from assets/resources/ under the
// content root: prefabs, textures and sprites, audio and video clip descriptors, text.
// A sound descriptor <path>.audio is {"length": seconds} and gives a silent clip of that
// length; without one, the last part of the path may name a synthesised placeholder sound.
// A video descriptor <path>.video is {"length", "frameRate", "width", "height"}.
// Each is loaded once and shared until nothing but the cache holds it and unused assets
// are unloaded. A missing image is a flat colour; any other missing resource is null
// with a logged line. Paths that leave the resource root are refused.
//
//   auto badge = Resources::Load<Sprite>("badges/unlock/3");
//   GameObject* fx = Instantiate(Resources::Load<Prefab>("ParticlesCamera3"));

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/FieldVisitor.h"
#include "engine/audio/AudioClip.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/TextAsset.h"
#include "engine/resources/Texture2D.h"
#include "engine/render/VideoClip.h"

namespace wm {

class Resources {
public:
    // One of Prefab, Texture2D, Sprite, AudioClip, VideoClip, TextAsset.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path);

    // Drops every loaded resource that only the cache still holds; returns how many.
    static int UnloadUnusedAssets();
    static size_t loadedCount();

    // Makes scene files' {"prefab": "path"} entries load from here.
    static void Install();
    static void Reset();
};

template <> std::shared_ptr<Prefab> Resources::Load<Prefab>(std::string_view path);
template <> std::shared_ptr<Texture2D> Resources::Load<Texture2D>(std::string_view path);
template <> std::shared_ptr<Sprite> Resources::Load<Sprite>(std::string_view path);
template <> std::shared_ptr<AudioClip> Resources::Load<AudioClip>(std::string_view path);
template <> std::shared_ptr<VideoClip> Resources::Load<VideoClip>(std::string_view path);
template <> std::shared_ptr<TextAsset> Resources::Load<TextAsset>(std::string_view path);

template <class T>
concept ResourceAsset = requires { T::kKind; } && requires(T t) { t.path; };

// In scene files a resource field is its path; a path naming nothing is an error.
template <class T>
struct FieldCodec<std::shared_ptr<T>, std::enable_if_t<ResourceAsset<T>>> {
    static Json Write(const std::shared_ptr<T>& asset, FieldVisitor&) {
        return asset ? Json(asset->path) : Json(nullptr);
    }
    static void Read(const Json& j, std::shared_ptr<T>& asset, FieldVisitor&) {
        if (j.is_null()) {
            asset = nullptr;
            return;
        }
        if (!j.is_string()) throw FieldError(std::string("a ") + T::kKind + " is given by its resource path");
        asset = Resources::Load<T>(j.get<std::string>());
        if (!asset) throw FieldError(std::string("no ") + T::kKind + " at '" + j.get<std::string>() + "'");
    }
};

}  // namespace wm
