#pragma once
// How a surface looks: named float, colour and texture properties ("_Color", "_MainTex",
// "_Blend", "_Fill", "_EmissionColor", "_OutlineColor", "_OutlineWidth" …) that the
// renderer honours. Every material has "_Color" (white) and "_MainTex" (none) to begin with.
//
// In a scene field a material is a file name under assets/materials/ (one shared material
// per name) or the material itself: {"name", "color", "floats": {…}, "colors": {…},
// "textures": {"_MainTex": "wood" or {"texture", "offset", "scale"}}}.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/core/FieldVisitor.h"
#include "engine/render/Texture.h"

namespace wm {

class Material {
public:
    explicit Material(std::string name = "Default");

    // A copy for one renderer alone, named "<name> (Instance)".
    static std::shared_ptr<Material> InstanceOf(const Material& shared);

    std::string name;

    bool HasProperty(std::string_view property) const;
    float GetFloat(std::string_view property) const;
    void SetFloat(std::string_view property, float value) {
        floats_[std::string(property)] = value;
        Touch();
    }
    Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, const Color& value) {
        colors_[std::string(property)] = value;
        Touch();
    }
    std::shared_ptr<Texture> GetTexture(std::string_view property) const;
    void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);
    glm::vec2 GetTextureOffset(std::string_view property) const;
    void SetTextureOffset(std::string_view property, const glm::vec2& offset);
    glm::vec2 GetTextureScale(std::string_view property) const;
    void SetTextureScale(std::string_view property, const glm::vec2& scale);

    // The main colour and texture: "_Color" and "_MainTex".
    Color color() const { return GetColor("_Color"); }
    void SetColor(const Color& value) { SetColor("_Color", value); }
    std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture("_MainTex", std::move(texture)); }
    glm::vec2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void SetMainTextureOffset(const glm::vec2& offset) { SetTextureOffset("_MainTex", offset); }

    struct TextureSlot {
        std::shared_ptr<Texture> texture;
        glm::vec2 offset{0};
        glm::vec2 scale{1};
    };
    const std::map<std::string, float, std::less<>>& floats() const { return floats_; }
    const std::map<std::string, Color, std::less<>>& colors() const { return colors_; }
    const std::map<std::string, TextureSlot, std::less<>>& textures() const { return textures_; }

    // The last change of its properties, from one count for every material: two materials
    // with one stamp have the same properties (a copy keeps its original's).
    uint64_t stamp() const { return stamp_; }

    // The file name it was loaded under, empty for one written inline or made in code.
    const std::string& file() const { return file_; }
    Json ToJson() const;
    // Throws FieldError naming what is wrong.
    static std::shared_ptr<Material> FromJson(const Json& j);
    static std::shared_ptr<Material> Load(const std::string& fileName);
    static void ClearCache();

private:
    void Missing(std::string_view property, const char* kind) const;
    void Touch() { stamp_ = ++changeCount_; }
    inline static uint64_t changeCount_ = 0;
    uint64_t stamp_ = ++changeCount_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, TextureSlot, std::less<>> textures_;
    std::string file_;
};

template <>
struct FieldCodec<std::shared_ptr<Material>> {
    static Json Write(const std::shared_ptr<Material>& m, FieldVisitor&);
    static void Read(const Json& j, std::shared_ptr<Material>& m, FieldVisitor&);
};

}  // namespace wm
