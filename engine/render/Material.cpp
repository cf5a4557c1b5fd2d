/*
 * Holds a material's named floats, colours and textures, and moves them to and from JSON. Load
 * reads a material file once and hands the same object to everyone who asks for that name, while
 * FromJson and InstanceOf make separate ones. The file name a material remembers decides how the
 * codec at the end writes it: as that name, or in full. Errors in the data travel as FieldError,
 * gaining the material's name and then the file's path on the way up.
 */
#include "engine/render/Material.h"

#include <fstream>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectSerializer.h"

namespace wm {

namespace {

// Built on first use, so it is ready even if called while other statics are being initialised.
std::map<std::string, std::shared_ptr<Material>>& Cache() {
    static std::map<std::string, std::shared_ptr<Material>> cache;
    return cache;
}

// The codec's signature demands a visitor, so it gets one over a dummy object.
Color ReadColor(const Json& j) {
    Color c;
    Json unused;
    FieldVisitor none(FieldVisitor::Mode::Read, unused, nullptr);
    FieldCodec<Color>::Read(j, c, none);
    return c;
}

glm::vec2 ReadVec2(const Json& j) {
    glm::vec2 v;
    ReadFloats<2>(j, &v[0]);
    return v;
}

// A missing section reads as a shared empty object, so callers can loop without testing for it.
// Otherwise the result refers into `j`, which must outlive it.
const Json& Section(const Json& j, const char* key) {
    static const Json empty = Json::object();
    if (!j.contains(key)) return empty;
    if (!j[key].is_object()) throw FieldError(std::string("material '") + key + "' must be an object");
    return j[key];
}

}  // namespace

// These two properties exist from the start, so GetTexture("_MainTex") on a new material returns
// null without logging.
Material::Material(std::string materialName) : name(std::move(materialName)) {
    colors_["_Color"] = Color::White();
    textures_["_MainTex"] = {};
}

// The copy has its own property values but points at the same textures. Clearing the file name
// makes the codec write the copy in full; otherwise it would be saved as a mere reference to the
// shared file and lose its changes.
std::shared_ptr<Material> Material::InstanceOf(const Material& shared) {
    auto copy = std::make_shared<Material>(shared);
    copy->name = shared.name + " (Instance)";
    copy->file_.clear();
    return copy;
}

bool Material::HasProperty(std::string_view p) const {
    return floats_.contains(p) || colors_.contains(p) || textures_.contains(p);
}

void Material::Missing(std::string_view property, const char* kind) const {
    Log::Once("material:" + name + ":" + std::string(property),
              "Material '" + name + "' has no " + kind + " property '" + std::string(property) + "'");
}

float Material::GetFloat(std::string_view p) const {
    if (auto it = floats_.find(p); it != floats_.end()) return it->second;
    Missing(p, "float");
    return 0;
}

Color Material::GetColor(std::string_view p) const {
    if (auto it = colors_.find(p); it != colors_.end()) return it->second;
    Missing(p, "colour");
    return Color::Clear();
}

// Null can mean two things: no such property, which is reported, or a slot that has no texture
// set, which is not.
std::shared_ptr<Texture> Material::GetTexture(std::string_view p) const {
    if (auto it = textures_.find(p); it != textures_.end()) return it->second.texture;
    Missing(p, "texture");
    return nullptr;
}

// Creates the slot if it is absent, and leaves the offset and scale of an existing one as they
// were.
void Material::SetTexture(std::string_view p, std::shared_ptr<Texture> texture) {
    textures_[std::string(p)].texture = std::move(texture);
    Touch();
}

// An unknown property quietly gives the neutral offset 0, as GetTextureScale gives 1; unlike
// GetTexture, neither reports it.
glm::vec2 Material::GetTextureOffset(std::string_view p) const {
    auto it = textures_.find(p);
    return it != textures_.end() ? it->second.offset : glm::vec2(0);
}

void Material::SetTextureOffset(std::string_view p, const glm::vec2& offset) {
    textures_[std::string(p)].offset = offset;
    Touch();
}

glm::vec2 Material::GetTextureScale(std::string_view p) const {
    auto it = textures_.find(p);
    return it != textures_.end() ? it->second.scale : glm::vec2(1);
}

void Material::SetTextureScale(std::string_view p, const glm::vec2& scale) {
    textures_[std::string(p)].scale = scale;
    Touch();
}

Json Material::ToJson() const {
    Json j = {{"name", name}};
    Json floats = Json::object(), colors = Json::object(), textures = Json::object();
    for (const auto& [k, v] : floats_) floats[k] = v;
    for (const auto& [k, c] : colors_) colors[k] = Json::array({c.r, c.g, c.b, c.a});
    for (const auto& [k, slot] : textures_) {
        Json t = {{"texture", slot.texture ? Json(slot.texture->name()) : Json(nullptr)}};
        if (slot.offset != glm::vec2(0)) t["offset"] = Json::array({slot.offset.x, slot.offset.y});
        if (slot.scale != glm::vec2(1)) t["scale"] = Json::array({slot.scale.x, slot.scale.y});
        textures[k] = t;
    }
    j["floats"] = floats;
    j["colors"] = colors;
    j["textures"] = textures;
    return j;
}

std::shared_ptr<Material> Material::FromJson(const Json& j) {
    if (!j.is_object()) throw FieldError("a material is a file name or an object");
    // Unknown keys are refused, so a misspelt "colours" fails the load and is not silently
    // ignored.
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "name" && it.key() != "color" && it.key() != "floats" && it.key() != "colors" &&
            it.key() != "textures")
            throw FieldError("unknown material key '" + it.key() + "'");
    auto m = std::make_shared<Material>(j.contains("name") && j["name"].is_string() ? j["name"].get<std::string>()
                                                                                    : std::string("Material"));
    try {
        // Applied before the "colors" section, so an entry there for the same property wins.
        if (j.contains("color")) m->SetColor(ReadColor(j["color"]));
        for (const auto& [k, v] : Section(j, "floats").items()) {
            if (!v.is_number()) throw FieldError("float '" + k + "' must be a number");
            m->SetFloat(k, v.get<float>());
        }
        for (const auto& [k, v] : Section(j, "colors").items()) m->SetColor(k, ReadColor(v));
        for (const auto& [k, v] : Section(j, "textures").items()) {
            TextureSlot slot;
            // A texture may be given as a bare name or null, or as an object that can also carry
            // offset and scale. The reference binds to a temporary copy, which lives until the end
            // of this loop pass.
            const Json& texture = v.is_object() ? v.value("texture", Json(nullptr)) : v;
            if (texture.is_string()) slot.texture = Texture::Named(texture.get<std::string>());
            else if (!texture.is_null()) throw FieldError("texture '" + k + "' must name a texture");
            if (v.is_object() && v.contains("offset")) slot.offset = ReadVec2(v["offset"]);
            if (v.is_object() && v.contains("scale")) slot.scale = ReadVec2(v["scale"]);
            // Replaces the whole slot, including the one the constructor made for "_MainTex". As
            // this bypasses the setters, Touch has to be called by hand.
            m->textures_[k] = slot;
            m->Touch();
        }
    } catch (const FieldError& e) {
        throw FieldError("material '" + m->name + "': " + e.what());
    }
    return m;
}

std::shared_ptr<Material> Material::Load(const std::string& fileName) {
    // Every caller shares this object, so a change made through one holder shows for all; use
    // InstanceOf to change one alone.
    if (auto it = Cache().find(fileName); it != Cache().end()) return it->second;
    // The name becomes part of a path under the materials folder. Subfolders are allowed, so
    // "props/wood" reads props/wood.json, but ".." is refused anywhere, even in "a..b".
    if (fileName.empty() || fileName.find("..") != std::string::npos || fileName.front() == '/')
        throw FieldError("'" + fileName + "' is not a material name");
    const std::string path = Application::contentRoot() + "/assets/materials/" + fileName + ".json";
    std::ifstream in(path);
    if (!in) throw FieldError("no material file '" + path + "'");
    std::stringstream text;
    text << in.rdbuf();
    std::shared_ptr<Material> m;
    try {
        m = FromJson(ObjectSerializer::Parse(text.str(), path));
    } catch (const SceneFileError& e) {
        // Turned into a FieldError so that callers have one type to catch; the parser was already
        // given the path for its message.
        throw FieldError(e.what());
    } catch (const FieldError& e) {
        throw FieldError(path + ": " + e.what());
    }
    // Reached only when reading succeeded, so a failed load leaves nothing in the cache and the
    // next call tries the file again.
    m->file_ = fileName;
    Cache()[fileName] = m;
    return m;
}

// Materials still held elsewhere live on, but a later Load of the same name makes a new object,
// separate from theirs.
void Material::ClearCache() { Cache().clear(); }

// A material loaded from a file is written as its name alone, so property changes made to it at
// run time are not stored.
Json FieldCodec<std::shared_ptr<Material>>::Write(const std::shared_ptr<Material>& m, FieldVisitor&) {
    if (!m) return nullptr;
    return m->file().empty() ? m->ToJson() : Json(m->file());
}

// A name yields the shared cached material, an object a new one on each read. Any other kind of
// value ends in FromJson, which throws.
void FieldCodec<std::shared_ptr<Material>>::Read(const Json& j, std::shared_ptr<Material>& m, FieldVisitor&) {
    if (j.is_null()) m = nullptr;
    else if (j.is_string()) m = Material::Load(j.get<std::string>());
    else m = Material::FromJson(j);
}

}  // namespace wm
