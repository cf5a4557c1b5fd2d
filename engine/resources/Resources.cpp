/*
 * Turns resource paths into shared objects. Each Load specialisation hands Cached a maker, which
 * runs only when the kind and path are not in the cache yet; the maker resolves the path, reads
 * the file and gives its reason for failing through the error string, which Cached logs. Failures
 * are not remembered, so the next load of the same path tries the disk again. Scene files take
 * their prefabs by another way, the loader set in Install, which leaves the cache alone. The cache
 * has no lock, so loads and unloads belong on one thread.
 */
#include "engine/resources/Resources.h"

#include <filesystem>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/ObjectSerializer.h"
#include "engine/core/TextFile.h"
#include "engine/resources/ImageFile.h"
#include "engine/resources/ResourcePath.h"

namespace wm {

namespace fs = std::filesystem;

namespace {

// Loaded resources by kind and path; the cache holds one reference to each.
std::map<std::pair<std::string, std::string>, std::shared_ptr<void>>& Cache() {
    static std::map<std::pair<std::string, std::string>, std::shared_ptr<void>> cache;
    return cache;
}

// "badges/unlock/3" gives "3"; a path without a slash is returned whole.
std::string LastPart(std::string_view path) {
    const size_t slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// The file of `path` with `extension`, or nothing (and `error`) when refused or absent.
std::optional<fs::path> Find(std::string_view path, std::string_view extension, std::string& error) {
    auto file = ResourcePath::Resolve(path, extension, error);
    if (!file) return std::nullopt;
    std::error_code ec;
    // With an error code the check does not throw: a folder, or a file whose state cannot be read,
    // counts as absent.
    if (!fs::is_regular_file(*file, ec)) {
        error = "no file " + file->filename().string();
        return std::nullopt;
    }
    return file;
}

// What a kind of resource is called in the cache and the log.
template <class T>
const char* KindOf() {
    // The two clip types are named here, so they need no kKind of their own; the untaken branches
    // are not compiled for them.
    if constexpr (std::is_same_v<T, AudioClip>)
        return "audio clip";
    else if constexpr (std::is_same_v<T, VideoClip>)
        return "video clip";
    else
        return T::kKind;
}

// The key holds the kind as well as the path, so a sprite and its texture can share one path. It
// also makes the cast from void right, since an entry under a kind was stored as that kind's type.
template <class T, class Make>
std::shared_ptr<T> Cached(std::string_view path, Make make) {
    const std::pair<std::string, std::string> key{KindOf<T>(), std::string(path)};
    if (auto it = Cache().find(key); it != Cache().end()) return std::static_pointer_cast<T>(it->second);
    std::string error;
    std::shared_ptr<T> made = make(error);
    if (!made) {
        Log::Error(std::string("resources: cannot load ") + KindOf<T>() + " '" + std::string(path) + "': " + error);
        return nullptr;
    }
    // Stored only after make has succeeded. The maker may add entries itself, as a sprite's does
    // for its texture, so nothing found in the cache before the call is relied on here.
    Cache()[key] = made;
    return made;
}

// A descriptor file: a JSON object (comments allowed).
std::optional<Json> Descriptor(std::string_view path, std::string_view extension, std::string& error) {
    auto file = Find(path, extension, error);
    if (!file) return std::nullopt;
    try {
        Json j = ObjectSerializer::Parse(TextFile::Read(*file).value_or(""), file->string());
        // Thrown inside the try, so a wrong top-level type is reported the same way as a parse
        // failure.
        if (!j.is_object()) throw SceneFileError(file->string() + ": expected a JSON object");
        return j;
    } catch (const SceneFileError& e) {
        error = e.what();
        return std::nullopt;
    }
}

// Reads the descriptor's fields through a record's visit; unknown fields are errors.
template <class Fields>
bool ReadFields(const Json& j, Fields& fields, std::string& error) {
    try {
        // Only there because the visitor wants an object to be built on; the values are read from
        // `j`.
        Json unused = Json::object();
        FieldVisitor v(FieldVisitor::Mode::Read, unused, nullptr);
        FieldCodec<Fields>::Read(j, fields, v);
        return true;
    } catch (const FieldError& e) {
        error = e.what();
        return false;
    }
}

struct AudioFields {
    float length = 0;
    void visit(FieldVisitor& v) { v.field("length", length); }
};

struct VideoFields {
    float length = 0;
    float frameRate = 30;
    int width = 1280, height = 720;
    void visit(FieldVisitor& v) {
        v.field("length", length);
        v.field("frameRate", frameRate);
        v.field("width", width);
        v.field("height", height);
    }
};

// Checks only the root entry, so children that carry a "prefab" key pass through untouched. It
// bypasses the cache, which lets both Load and the scene loader use it.
std::shared_ptr<Prefab> MakePrefab(std::string_view path, std::string& error) {
    auto j = Descriptor(path, ".prefab", error);
    if (!j) return nullptr;
    if (j->contains("prefab")) {
        error = "a prefab cannot be an instance of another prefab at its root";
        return nullptr;
    }
    const auto name = j->find("name");
    if (name != j->end() && !name->is_string()) {
        error = "'name' must be a string";
        return nullptr;
    }
    auto prefab = std::make_shared<Prefab>();
    prefab->path = std::string(path);
    prefab->name = name != j->end() ? name->get<std::string>() : "GameObject";
    // Moved last, because `name` points into `*j` and must be read before the contents go.
    prefab->object = std::move(*j);
    return prefab;
}

}  // namespace

// The makers capture `path` as a view. That holds because Cached calls them before it returns and
// does not keep them.
template <>
std::shared_ptr<Prefab> Resources::Load<Prefab>(std::string_view path) {
    return Cached<Prefab>(path, [path](std::string& error) { return MakePrefab(path, error); });
}

template <>
std::shared_ptr<Texture2D> Resources::Load<Texture2D>(std::string_view path) {
    return Cached<Texture2D>(path, [path](std::string& error) -> std::shared_ptr<Texture2D> {
        auto file = ResourcePath::Resolve(path, ".png", error);
        if (!file) return nullptr;  // refused: no stand-in for a path outside the root
        std::error_code ec;
        if (!fs::exists(*file, ec)) return Texture2D::Flat(std::string(path), Texture2D::PlaceholderColor(std::string(path)));
        auto t = std::make_shared<Texture2D>();
        t->path = std::string(path);
        if (!ImageFile::Read(file->string(), t->width, t->height, t->pixels, error)) return nullptr;
        return t;
    });
}

template <>
std::shared_ptr<Sprite> Resources::Load<Sprite>(std::string_view path) {
    return Cached<Sprite>(path, [path](std::string& error) -> std::shared_ptr<Sprite> {
        auto texture = Load<Texture2D>(path);
        if (!texture) {
            error = "no texture";
            return nullptr;
        }
        auto s = std::make_shared<Sprite>();
        s->path = std::string(path);
        s->name = LastPart(path);
        s->texture = texture;
        s->rect = {0, 0, texture->width, texture->height};
        return s;
    });
}

template <>
std::shared_ptr<AudioClip> Resources::Load<AudioClip>(std::string_view path) {
    return Cached<AudioClip>(path, [path](std::string& error) -> std::shared_ptr<AudioClip> {
        auto j = Descriptor(path, ".audio", error);
        AudioFields fields;
        if (!j || !ReadFields(*j, fields, error)) return nullptr;
        constexpr int kRate = 22050;
        // A length of 1.5 seconds gives 33075 zero samples; a negative length is taken as 0, as it
        // would not convert to an unsigned count.
        const size_t samples = static_cast<size_t>(std::max(0.0f, fields.length) * kRate);
        return std::make_shared<AudioClip>(std::string(path), kRate, std::vector<float>(samples, 0.0f));
    });
}

template <>
std::shared_ptr<VideoClip> Resources::Load<VideoClip>(std::string_view path) {
    return Cached<VideoClip>(path, [path](std::string& error) -> std::shared_ptr<VideoClip> {
        auto j = Descriptor(path, ".video", error);
        VideoFields fields;
        if (!j || !ReadFields(*j, fields, error)) return nullptr;
        // Checked before the frame count is worked out. A length of 0 is allowed and gives a clip
        // of no frames.
        if (fields.frameRate <= 0 || fields.length < 0) {
            error = "length must not be negative and frameRate must be positive";
            return nullptr;
        }
        auto clip = std::make_shared<VideoClip>();
        // The whole path, not its last part as for sprites and text.
        clip->name = std::string(path);
        // Rounded to the nearest frame: 12 seconds at 30 is 360 frames, and 0.99 seconds at 30 is
        // 29.7, so 30.
        clip->frameCount = std::lround(static_cast<double>(fields.length) * fields.frameRate);
        clip->frameRate = fields.frameRate;
        clip->width = fields.width;
        clip->height = fields.height;
        return clip;
    });
}

template <>
std::shared_ptr<TextAsset> Resources::Load<TextAsset>(std::string_view path) {
    return Cached<TextAsset>(path, [path](std::string& error) -> std::shared_ptr<TextAsset> {
        // The order is the precedence: with both notes.txt and notes.json on disk, "notes" gives
        // the .txt.
        for (const char* extension : {".txt", ".json", ".csv", ".bytes"}) {
            auto file = Find(path, extension, error);
            if (!file) {
                // Find fails alike for a refused path and an absent file. Resolving again tells
                // them apart: a refusal ends the search with its reason, an absence moves on to
                // the next extension.
                if (!ResourcePath::Resolve(path, extension, error)) return nullptr;  // refused
                continue;
            }
            auto text = std::make_shared<TextAsset>();
            text->path = std::string(path);
            text->name = LastPart(path);
            text->text = TextFile::Read(*file).value_or("");
            return text;
        }
        // Replaces the message left by the last Find, which would name only the .bytes file.
        error = "no .txt, .json, .csv or .bytes file";
        return nullptr;
    });
}

// Passes repeat until one drops nothing, since erasing an entry can release the last outside hold
// on another. Both count in the result: an unused sprite and its texture add 2.
int Resources::UnloadUnusedAssets() {
    int dropped = 0;
    // A sprite holds its texture, so a second pass frees textures of dropped sprites.
    for (bool again = true; again;) {
        again = false;
        for (auto it = Cache().begin(); it != Cache().end();) {
            if (it->second.use_count() == 1) {
                // Erase returns the next entry, so the walk goes on without touching the removed
                // one.
                it = Cache().erase(it);
                ++dropped;
                again = true;
            } else {
                ++it;
            }
        }
    }
    return dropped;
}

size_t Resources::loadedCount() { return Cache().size(); }

void Resources::Install() {
    ObjectSerializer::SetPrefabLoader([](const std::string& path, std::string& error) -> std::optional<Json> {
        auto prefab = MakePrefab(path, error);  // a fresh read: scene loads see the file as it is now
        if (!prefab) return std::nullopt;
        // The object can be moved out because this prefab was made for this call alone; doing so
        // with a cached one would empty it for its other holders.
        return std::move(prefab->object);
    });
    // Sound fields name a clip; one that is not synthesised comes from its descriptor here.
    AudioClip::SetLoader([](std::string_view name) -> std::shared_ptr<const AudioClip> { return Load<AudioClip>(name); });
}

// Resources the game still holds outlive the clear, but a later load of the same path makes a
// second, separate object.
void Resources::Reset() {
    Cache().clear();
    ResourcePath::Reset();
    Install();
}

}  // namespace wm
