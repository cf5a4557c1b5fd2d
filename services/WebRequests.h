#pragma once
// The cross-promotion's downloads: a text GET, and a picture GET with a local cache. The
// cache lives in its own folder of the data folder, each picture named by a hash of its
// address, so no address can choose where a file is written.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/HttpRequest.h"
#include "engine/resources/Texture2D.h"

class WebRequests {
public:
    using OnError = std::function<void(const std::string&)>;
    static void Get(const std::string& url, OnError onError, std::function<void(const std::string&)> onSuccess);
    static void GetTexture(const std::string& url, OnError onError,
                           std::function<void(std::shared_ptr<wm::Texture2D>)> onSuccess);
    static void StopAllCoroutines();

    static std::filesystem::path CacheFolder();
    static std::filesystem::path CacheFile(const std::string& url);
    // The base name of the address's last part, when it is a plain name a resource may have.
    static std::string ResourceBaseName(const std::string& url);
    static void Reset();

private:
    static inline std::vector<wm::HttpHandle> running_;
};
