#pragma once
// Sound data: mono samples in -1..1 at a sample rate, with a name. Clips are found by name:
// those added at run time first, then the placeholder sounds the game synthesises.

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FieldVisitor.h"

namespace wm {

class AudioClip {
public:
    AudioClip(std::string name, int frequency, std::vector<float> samples);
    // A clip of `count` samples that `make` gives when they are first read: a run that never
    // plays it (headless, silent) never makes them.
    using Maker = std::function<std::vector<float>()>;
    AudioClip(std::string name, int frequency, size_t count, Maker make);

    const std::string& name() const { return name_; }
    int frequency() const { return frequency_; }
    int channels() const { return 1; }
    int samples() const { return static_cast<int>(count_); }
    float length() const { return frequency_ > 0 ? static_cast<float>(count_) / frequency_ : 0; }
    // Safe from any thread: the sound card's reads the samples too.
    const std::vector<float>& data() const;

    // A clip by name, or null when there is none: those added at run time, then the
    // synthesised placeholders, then whatever the loader (the resources by path) finds.
    static std::shared_ptr<const AudioClip> Find(std::string_view name);
    using Loader = std::function<std::shared_ptr<const AudioClip>(std::string_view name)>;
    static void SetLoader(Loader loader);
    static void Add(std::shared_ptr<const AudioClip> clip);
    static void ClearRegistry();

private:
    std::string name_;
    int frequency_;
    size_t count_;
    Maker make_;
    mutable std::once_flag made_;
    mutable std::vector<float> data_;
};

// In a scene field, a clip is its name.
template <>
struct FieldCodec<std::shared_ptr<const AudioClip>> {
    static Json Write(const std::shared_ptr<const AudioClip>& clip, FieldVisitor&);
    static void Read(const Json& j, std::shared_ptr<const AudioClip>& clip, FieldVisitor&);
};

}  // namespace wm
