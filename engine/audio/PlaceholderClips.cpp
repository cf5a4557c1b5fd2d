/*
 * Builds short sound effects from a fixed table of recipes. A lookup by name measures how long the
 * recipe runs and gives the new clip a callback that synthesises its samples. That callback adds
 * the recipe's notes into one zeroed buffer, shapes each with a fade in and out, then scales the
 * sum to a common peak. Noise notes draw on one generator state, seeded from the recipe's name and
 * carried from note to note, so reordering noise notes changes the samples.
 */
#include "engine/audio/PlaceholderClips.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace wm {

namespace {

enum class Wave { Sine, Square, Triangle, Saw, Noise };

// One voice of a recipe: a wave swept from one pitch to another (for noise, the cut-off of
// its low-pass filter), starting `at` seconds into the clip.
struct Note {
    Wave wave;
    float startHz, endHz;
    float at, duration;
    // Relative to the other notes of the recipe: the final scaling cancels any common factor, so a
    // lone note is as loud at 0.5 as at 1.
    float gain = 1;
};

struct Recipe {
    const char* name;
    std::vector<Note> notes;
};

// Musical pitches used below.
constexpr float C4 = 261.6f, E4 = 329.6f, G4 = 392.0f, A4 = 440.0f, C5 = 523.3f, D5 = 587.3f, E5 = 659.3f,
                F5 = 698.5f, G5 = 784.0f, A5 = 880.0f, C6 = 1046.5f;

// The gap runs from one start to the next, not from end to start: "laugh" has 0.09 s notes every
// 0.14 s, which leaves 0.05 s of silence between them.
std::vector<Note> Bursts(Wave wave, float hz, float length, float gap, int count, float gain) {
    std::vector<Note> notes;
    for (int i = 0; i < count; ++i) notes.push_back({wave, hz, hz, i * gap, length, gain});
    return notes;
}

// Notes run back to back, each lasting one step: four pitches at 0.12 s start at 0, 0.12, 0.24 and
// 0.36 and end at 0.48.
std::vector<Note> Melody(Wave wave, const std::vector<float>& pitches, float step, float gain) {
    std::vector<Note> notes;
    for (size_t i = 0; i < pitches.size(); ++i) notes.push_back({wave, pitches[i], pitches[i], i * step, step, gain});
    return notes;
}

// Start times in `b` are not shifted, so its notes sound over `a` unless they carry their own
// offset, as the last note of "fanfare" does with 0.4.
std::vector<Note> Join(std::vector<Note> a, const std::vector<Note>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::vector<Recipe>& Catalogue() {
    // Built on the first call and constant from then on; clip callbacks keep references to these
    // entries, so they must not move or die early.
    static const std::vector<Recipe> recipes = {
        {"tick", {{Wave::Square, 1500, 1500, 0, 0.03f, 0.5f}}},
        {"tock", {{Wave::Square, 1000, 1000, 0, 0.03f, 0.5f}}},
        {"tick_tock", {{Wave::Square, 1500, 1500, 0, 0.03f, 0.5f}, {Wave::Square, 1000, 1000, 0.5f, 0.03f, 0.5f}}},
        {"click", {{Wave::Square, 2000, 1200, 0, 0.04f, 0.6f}}},
        {"error", {{Wave::Square, 200, 200, 0, 0.15f, 0.6f}, {Wave::Square, 160, 160, 0.18f, 0.2f, 0.6f}}},
        {"error2", {{Wave::Saw, 150, 130, 0, 0.3f, 0.6f}}},
        {"complete", Melody(Wave::Triangle, {C5, E5, G5, C6}, 0.12f, 0.8f)},
        {"level_complete", Join(Melody(Wave::Triangle, {C5, E5, G5, C6, G5, C6}, 0.15f, 0.8f),
                                {{Wave::Sine, C4, C4, 0, 0.9f, 0.4f}})},
        {"fanfare",
         Join(Melody(Wave::Square, {G4, C5, E5, G5}, 0.1f, 0.5f), {{Wave::Square, C6, C6, 0.4f, 0.6f, 0.5f}})},
        {"game_over", Melody(Wave::Triangle, {G4, E4, C4, 196.0f}, 0.25f, 0.8f)},
        {"coin", {{Wave::Square, 988, 988, 0, 0.08f, 0.5f}, {Wave::Square, 1319, 1319, 0.08f, 0.3f, 0.5f}}},
        {"pickup", {{Wave::Sine, 400, 900, 0, 0.15f}}},
        {"put_down", {{Wave::Sine, 500, 250, 0, 0.12f}}},
        {"pop", {{Wave::Sine, 600, 200, 0, 0.06f}}},
        {"whoosh", {{Wave::Noise, 500, 3000, 0, 0.35f}}},
        {"water", {{Wave::Noise, 1200, 1200, 0, 1.0f, 0.7f}}},
        {"pee", {{Wave::Noise, 2500, 2500, 0, 0.8f, 0.5f}}},
        {"splash", {{Wave::Noise, 3000, 800, 0, 0.5f}}},
        {"pour", {{Wave::Noise, 2000, 1000, 0, 1.0f, 0.6f}}},
        {"dish_wash", {{Wave::Noise, 3000, 2000, 0, 1.0f, 0.5f}, {Wave::Sine, 900, 1100, 0.3f, 0.2f, 0.2f}}},
        {"fire_extinguisher", {{Wave::Noise, 5000, 4000, 0, 1.0f, 0.7f}}},
        {"cry", {{Wave::Saw, 450, 600, 0, 0.4f, 0.5f}, {Wave::Saw, 600, 420, 0.4f, 0.5f, 0.5f},
                 {Wave::Saw, 470, 620, 1.0f, 0.4f, 0.5f}}},
        {"laugh", Bursts(Wave::Sine, 620, 0.09f, 0.14f, 5, 0.8f)},
        {"happy", {{Wave::Triangle, 600, 900, 0, 0.2f}, {Wave::Triangle, 900, 1200, 0.2f, 0.25f}}},
        {"kid_hi", {{Wave::Triangle, 350, 500, 0, 0.2f}, {Wave::Triangle, 500, 400, 0.2f, 0.25f}}},
        {"bark", {{Wave::Noise, 900, 900, 0, 0.06f, 0.6f}, {Wave::Square, 300, 200, 0.02f, 0.12f, 0.5f},
                  {Wave::Noise, 900, 900, 0.3f, 0.06f, 0.6f}, {Wave::Square, 300, 200, 0.32f, 0.12f, 0.5f}}},
        {"door_open", {{Wave::Saw, 120, 180, 0, 0.4f, 0.4f}}},
        {"door_close", {{Wave::Noise, 400, 400, 0, 0.12f, 0.6f}, {Wave::Sine, 80, 60, 0, 0.15f}}},
        {"car_door", {{Wave::Noise, 600, 600, 0, 0.1f, 0.6f}, {Wave::Sine, 100, 60, 0, 0.2f}}},
        {"car_engine", {{Wave::Saw, 55, 55, 0, 1.0f, 0.5f}, {Wave::Noise, 200, 200, 0, 1.0f, 0.3f}}},
        {"bus_horn", {{Wave::Square, 311, 311, 0, 0.8f, 0.4f}, {Wave::Square, G4, G4, 0, 0.8f, 0.4f}}},
        {"typing", Bursts(Wave::Noise, 4000, 0.02f, 0.11f, 8, 0.7f)},
        {"eating", Bursts(Wave::Noise, 1500, 0.05f, 0.2f, 4, 0.6f)},
        {"oven_end", {{Wave::Sine, A5, A5, 0, 0.6f}}},
        {"crib", Melody(Wave::Triangle, {E5, D5, C5, D5, E5, E5, E5}, 0.3f, 0.6f)},
        {"music", Join(Melody(Wave::Triangle, {C5, E5, G5, E5, F5, A5, G5, E5}, 0.5f, 0.5f),
                       Melody(Wave::Sine, {C4, C4, A4 / 2, A4 / 2, 174.6f, 174.6f, G4 / 2, G4 / 2}, 0.5f, 0.4f))},
    };
    return recipes;
}

uint32_t Hash(std::string_view text) {
    // FNV-1a. The cast to unsigned char gives the same seed whether or not the platform's char is
    // signed.
    uint32_t h = 2166136261u;
    for (char c : text) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    // Zero is replaced because the xorshift steps in Render would turn it into zero for ever.
    return h ? h : 1;
}

// Full level with a short attack, fading out over the last 30% of the note.
float Envelope(float t, float duration) {
    // At most 10 ms, and a quarter of a short note: a 0.02 s note rises for 5 ms and starts to
    // fall at 14 ms. Attack and release take at most 55% of the note, so they cannot overlap.
    const float attack = std::min(0.01f, duration / 4);
    if (t < attack) return t / attack;
    const float release = duration * 0.3f;
    if (t > duration - release) return std::max(0.0f, (duration - t) / release);
    return 1;
}

// Adds to `out` instead of overwriting it, which is how overlapping notes mix. `noise` is left
// advanced for the next note.
void Render(const Note& note, uint32_t& noise, std::vector<float>& out) {
    const int rate = PlaceholderClips::kFrequency;
    const int first = static_cast<int>(note.at * rate);
    const int count = static_cast<int>(note.duration * rate);
    double phase = 0;
    float low = 0;
    // The second test cuts a note off at the end of the buffer.
    for (int i = 0; i < count && first + i < static_cast<int>(out.size()); ++i) {
        const float t = static_cast<float>(i) / rate;
        // The sweep is linear in hertz: 400 to 900 is at 650 halfway through.
        const float hz = note.startHz + (note.endHz - note.startHz) * (t / note.duration);
        float value;
        if (note.wave == Wave::Noise) {
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            // Maps the 32-bit state to -1..1, with 2^31 landing on 0.
            const float white = static_cast<float>(noise) / 2147483648.0f - 1.0f;
            // Coefficient of a one-pole low-pass, worked out per sample because the cut-off may
            // sweep. At 1200 Hz it is about 0.29, so `low` moves 29% of the way to each new white
            // value.
            const float alpha = 1.0f - std::exp(-2.0f * std::numbers::pi_v<float> * hz / rate);
            low += alpha * (white - low);
            // Smoothing lowers the level, so it is doubled. The result may pass 1, which the final
            // scaling brings back into range.
            value = low * 2;
        } else {
            // Phase is summed in cycles, since multiplying the current pitch by the time would
            // give wrong pitches during a sweep.
            phase += hz / rate;
            const double p = phase - std::floor(phase);
            switch (note.wave) {
                case Wave::Sine: value = static_cast<float>(std::sin(2 * std::numbers::pi * p)); break;
                case Wave::Square: value = p < 0.5 ? 1.0f : -1.0f; break;
                // Rises from -1 at p = 0 to 1 at p = 0.5, then falls back, so the ends of the
                // cycle meet without a jump.
                case Wave::Triangle: value = static_cast<float>(p < 0.5 ? 4 * p - 1 : 3 - 4 * p); break;
                default: value = static_cast<float>(2 * p - 1); break;
            }
        }
        out[first + i] += value * note.gain * Envelope(t, note.duration);
    }
}

// The recipe's samples, normalised to a peak of 0.8.
std::vector<float> Synthesise(const Recipe& recipe, size_t count) {
    std::vector<float> samples(count, 0.0f);
    uint32_t noise = Hash(recipe.name);
    for (const Note& n : recipe.notes) Render(n, noise, samples);
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    // An all-zero buffer stays as it is, which avoids dividing by zero. A peak of 1.6 halves every
    // sample.
    if (peak > 0)
        for (float& s : samples) s *= 0.8f / peak;
    return samples;
}

}  // namespace

std::shared_ptr<const AudioClip> PlaceholderClips::Make(std::string_view name) {
    for (const Recipe& recipe : Catalogue()) {
        if (name != recipe.name) continue;
        float end = 0;
        // Takes the latest end over all notes, as the last one listed need not finish last.
        for (const Note& n : recipe.notes) end = std::max(end, n.at + n.duration);
        // The cast drops the fraction, so one sample is added: 0.03 s is 661.5 samples and gets
        // 662.
        const size_t count = static_cast<size_t>(end * kFrequency) + 1;
        // Capturing the recipe by reference relies on the static table; the count is copied
        // because it is a local.
        return std::make_shared<AudioClip>(recipe.name, kFrequency, count,
                                           [&recipe, count] { return Synthesise(recipe, count); });
    }
    return nullptr;
}

std::vector<std::string> PlaceholderClips::Names() {
    std::vector<std::string> names;
    for (const Recipe& r : Catalogue()) names.emplace_back(r.name);
    return names;
}

}  // namespace wm
