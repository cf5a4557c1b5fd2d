/*
 * Holds libcurl's functions as pointers, so that callers reach them through one object instead of
 * linking to the library.
 */
#pragma once
// libcurl, loaded on the first transfer: the functions the worker calls, looked up by name.

#include <curl/curl.h>

#include <string>

#include "engine/core/SharedLibrary.h"

namespace wm {

class CurlLibrary {
public:
    // The name with the ABI number, which is present without the development package.
    static constexpr const char* kSoname = "libcurl.so.4";
    // The process's copy, loaded at the first call.
    static const CurlLibrary& Get();
    explicit CurlLibrary(const char* soname = kSoname);

    // Check this before calling through a pointer below; they start as null.
    bool loaded() const { return library_.loaded(); }
    const std::string& error() const { return library_.error(); }

    // decltype takes only the signature from curl's header and creates no link dependency.
    decltype(&::curl_global_init) global_init = nullptr;
    decltype(&::curl_global_cleanup) global_cleanup = nullptr;
    decltype(&::curl_multi_init) multi_init = nullptr;
    decltype(&::curl_multi_cleanup) multi_cleanup = nullptr;
    decltype(&::curl_multi_wakeup) multi_wakeup = nullptr;
    decltype(&::curl_multi_perform) multi_perform = nullptr;
    decltype(&::curl_multi_poll) multi_poll = nullptr;
    decltype(&::curl_multi_add_handle) multi_add_handle = nullptr;
    decltype(&::curl_multi_remove_handle) multi_remove_handle = nullptr;
    decltype(&::curl_multi_info_read) multi_info_read = nullptr;
    decltype(&::curl_easy_init) easy_init = nullptr;
    decltype(&::curl_easy_cleanup) easy_cleanup = nullptr;
    // Variadic, so nothing converts the arguments: a number for a long option must be passed as a
    // long.
    decltype(&::curl_easy_setopt) easy_setopt = nullptr;
    decltype(&::curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&::curl_easy_strerror) easy_strerror = nullptr;

private:
    SharedLibrary library_;
};

}  // namespace wm
