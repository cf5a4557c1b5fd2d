/*
 * Holds the clips known by name and makes their samples on demand. Find looks in the registry,
 * then asks the placeholder maker, then the loader, and keeps what it found, so later calls share
 * one clip. Scene fields go through the same lookup: Write stores the name and Read resolves it.
 */
#include "engine/audio/AudioClip.h"

#include <map>

#include "engine/audio/PlaceholderClips.h"

namespace wm {

namespace {
// The transparent std::less<> lets a string_view be looked up without building a string.
std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>>& Registry() {
    static std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips;
    return clips;
}
}  // namespace

AudioClip::AudioClip(std::string name, int frequency, std::vector<float> samples)
    : name_(std::move(name)), frequency_(frequency), count_(samples.size()), data_(std::move(samples)) {}

AudioClip::AudioClip(std::string name, int frequency, size_t count, Maker make)
    : name_(std::move(name)), frequency_(frequency), count_(count), make_(std::move(make)) {}

const std::vector<float>& AudioClip::data() const {
    // Runs the maker once even when two threads ask together; the later one waits for the samples.
    // A clip built from samples has no maker and keeps its data.
    std::call_once(made_, [this] {
        if (!make_) return;
        data_ = make_();
        data_.resize(count_, 0.0f);  // the length told before the samples were made holds
    });
    return data_;
}

namespace {
AudioClip::Loader& ClipLoader() {
    static AudioClip::Loader loader;
    return loader;
}
}  // namespace

std::shared_ptr<const AudioClip> AudioClip::Find(std::string_view name) {
    if (auto it = Registry().find(name); it != Registry().end()) return it->second;
    std::shared_ptr<const AudioClip> made = PlaceholderClips::Make(name);
    if (!made && ClipLoader()) made = ClipLoader()(name);
    // A miss is not stored, so the same name can still be found after a loader is set or a clip is
    // added.
    if (made) Registry().emplace(std::string(name), made);
    return made;
}

void AudioClip::SetLoader(Loader loader) { ClipLoader() = std::move(loader); }

void AudioClip::Add(std::shared_ptr<const AudioClip> clip) {
    // A clip of the same name is replaced, while holders of the old one keep it alive. std::move
    // is only a cast here, so the name is read before the pointer is emptied.
    if (clip) Registry()[clip->name()] = std::move(clip);
}

void AudioClip::ClearRegistry() { Registry().clear(); }

Json FieldCodec<std::shared_ptr<const AudioClip>>::Write(const std::shared_ptr<const AudioClip>& clip, FieldVisitor&) {
    return clip ? Json(clip->name()) : Json(nullptr);
}

void FieldCodec<std::shared_ptr<const AudioClip>>::Read(const Json& j, std::shared_ptr<const AudioClip>& clip,
                                                        FieldVisitor&) {
    if (j.is_null()) {
        clip = nullptr;
        return;
    }
    if (!j.is_string()) throw FieldError("an audio clip is its name");
    clip = AudioClip::Find(j.get<std::string>());
    if (!clip) throw FieldError("no audio clip named '" + j.get<std::string>() + "'");
}

}  // namespace wm
