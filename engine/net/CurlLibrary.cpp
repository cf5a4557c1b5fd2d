/*
 * Fills the table of curl functions by symbol name; each pointer's type must match the function
 * named beside it.
 */
#include "engine/net/CurlLibrary.h"

namespace wm {

const CurlLibrary& CurlLibrary::Get() {
    // Built once, even if several threads call at the same time, and destroyed at exit.
    static const CurlLibrary library;
    return library;
}

CurlLibrary::CurlLibrary(const char* soname) : library_(soname) {
    // The pointers were set to null by their initializers before this body runs, so these results
    // are not overwritten.
    library_.Bind(global_init, "curl_global_init");
    library_.Bind(global_cleanup, "curl_global_cleanup");
    library_.Bind(multi_init, "curl_multi_init");
    library_.Bind(multi_cleanup, "curl_multi_cleanup");
    library_.Bind(multi_wakeup, "curl_multi_wakeup");
    library_.Bind(multi_perform, "curl_multi_perform");
    library_.Bind(multi_poll, "curl_multi_poll");
    library_.Bind(multi_add_handle, "curl_multi_add_handle");
    library_.Bind(multi_remove_handle, "curl_multi_remove_handle");
    library_.Bind(multi_info_read, "curl_multi_info_read");
    library_.Bind(easy_init, "curl_easy_init");
    library_.Bind(easy_cleanup, "curl_easy_cleanup");
    library_.Bind(easy_setopt, "curl_easy_setopt");
    library_.Bind(easy_getinfo, "curl_easy_getinfo");
    library_.Bind(easy_strerror, "curl_easy_strerror");
}

}  // namespace wm
