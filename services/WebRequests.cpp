/*
 * Fetches texts and pictures over HTTP, answering through callbacks. A picture is looked for first
 * among the game's own textures, then in the disk cache, and only then requested, and a downloaded
 * one is written to the cache on the way to the caller. Handles of requests sent out go into one
 * static list, which is what lets them be cancelled together.
 */
#include "services/WebRequests.h"

#include <cstdio>
#include <fstream>

#include "engine/core/Application.h"
#include "engine/core/StaticReset.h"
#include "engine/net/Http.h"
#include "engine/resources/ImageFile.h"
#include "engine/resources/ResourcePath.h"
#include "engine/resources/Resources.h"

namespace {

// The list of handles is static and outlives scenes, so it is emptied through this hook. The
// constant exists only for the side effect of its initializer.
const bool registered [[maybe_unused]] = wm::StaticReset::Add("WebRequests", [] { WebRequests::Reset(); });

// The result names files on disk, so changing either constant or the order of the two steps leaves
// pictures already cached unfound.
uint64_t Fnv1a(const std::string& text) {
    uint64_t hash = 1469598103934665603ull;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

// Sweeps out null, finished and cancelled handles before adding the new one, so the list does not
// grow with each request ever made.
void Track(wm::HttpHandle handle, std::vector<wm::HttpHandle>& running) {
    std::erase_if(running, [](const wm::HttpHandle& h) { return !h || h->isDone() || h->isCancelled(); });
    running.push_back(std::move(handle));
}

}  // namespace

void WebRequests::Reset() { running_.clear(); }

std::filesystem::path WebRequests::CacheFolder() {
    return std::filesystem::path(wm::Application::persistentDataPath()) / "house_ads";
}

std::filesystem::path WebRequests::CacheFile(const std::string& url) {
    char name[32];
    // Sixteen zero-padded hex digits and ".png" make 20 characters, which fit the buffer with the
    // closing null.
    std::snprintf(name, sizeof name, "%016llx.png", static_cast<unsigned long long>(Fnv1a(url)));
    return CacheFolder() / name;
}

std::string WebRequests::ResourceBaseName(const std::string& url) {
    // The query goes first, so a slash inside it is not taken for a folder:
    // "ads/cat_1.v2.png?x=a/b" becomes "ads/cat_1.v2.png", then "cat_1.v2.png", then "cat_1". With
    // no slash, npos + 1 wraps to 0 and the whole text is the file.
    const std::string path = url.substr(0, url.find_first_of("?#"));
    std::string file = path.substr(path.find_last_of('/') + 1);
    file = file.substr(0, file.find('.'));
    if (file.empty()) return {};
    for (char c : file)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return {};
    return file;
}

void WebRequests::Get(const std::string& url, OnError onError, std::function<void(const std::string&)> onSuccess) {
    Track(wm::Http::GetText(url,
                            [onError, onSuccess](const wm::HttpResult& result) {
                                // Either callback may be empty: a failure with no onError is
                                // dropped silently.
                                if (!result.ok()) {
                                    if (onError) onError(result.message);
                                } else if (onSuccess) {
                                    onSuccess(result.body);
                                }
                            }),
          running_);
}

void WebRequests::GetTexture(const std::string& url, OnError onError,
                             std::function<void(std::shared_ptr<wm::Texture2D>)> onSuccess) {
    // The game's own pictures are never downloaded.
    if (const std::string base = ResourceBaseName(url); !base.empty()) {
        std::string error;
        if (auto file = wm::ResourcePath::Resolve("Textures/" + base, ".png", error); file && std::filesystem::exists(*file)) {
            // A picture found here or in the cache is handed over before GetTexture returns, while
            // a download answers later, so callers must cope with both.
            if (onSuccess) onSuccess(wm::Resources::Load<wm::Texture2D>("Textures/" + base));
            return;
        }
    }
    const std::filesystem::path cached = CacheFile(url);
    std::error_code ec;
    if (std::filesystem::exists(cached, ec)) {
        auto texture = std::make_shared<wm::Texture2D>();
        std::string error;
        if (wm::ImageFile::Read(cached.string(), texture->width, texture->height, texture->pixels, error)) {
            if (onSuccess) onSuccess(texture);
            return;
        }
        // A picture that no longer reads (cut short on a full disk, say) is fetched again.
        std::filesystem::remove(cached, ec);
    }
    Track(wm::Http::GetImage(url,
                             [cached, onError, onSuccess](const wm::HttpResult& result) {
                                 if (!result.ok()) {
                                     if (onError) onError(result.message);
                                     return;
                                 }
                                 std::error_code made;
                                 std::filesystem::create_directories(cached.parent_path(), made);
                                 // Whole or not at all: a picture half written when the game stops is never cached.
                                 const std::filesystem::path part = cached.string() + ".part";
                                 std::ofstream out(part, std::ios::binary | std::ios::trunc);
                                 out << result.body;
                                 // Closing before the test matters: a write that fails only when
                                 // the buffer is flushed shows in the stream's state from here on.
                                 out.close();
                                 if (out)
                                     std::filesystem::rename(part, cached, made);
                                 else
                                     std::filesystem::remove(part, made);
                                 // The texture is built from the decoded result in memory, so a
                                 // picture that could not be cached still reaches the caller.
                                 auto texture = std::make_shared<wm::Texture2D>();
                                 texture->width = result.image.width;
                                 texture->height = result.image.height;
                                 texture->pixels = result.image.rgba;
                                 if (onSuccess) onSuccess(texture);
                             }),
          running_);
}

void WebRequests::StopAllCoroutines() {
    for (auto& handle : running_)
        if (handle) handle->Cancel();
    running_.clear();
}
