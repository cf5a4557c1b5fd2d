#include "engine/core/SharedLibrary.h"

#include <dlfcn.h>

namespace wm {

// Never closed: libraries such as the TLS stack leave exit handlers and threads behind.
SharedLibrary::SharedLibrary(const char* soname) : soname_(soname) {
    handle_ = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        const char* why = dlerror();
        error_ = "cannot load " + soname_ + ": " + (why ? why : "unknown reason");
    }
}

void* SharedLibrary::Symbol(const char* name) {
    if (!handle_) return nullptr;
    void* found = dlsym(handle_, name);
    if (!found && error_.empty()) error_ = soname_ + " has no " + name;
    return found;
}

}  // namespace wm
