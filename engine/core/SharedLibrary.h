#pragma once
// A system library opened when first needed instead of at the program's start, so a run that
// never needs it never loads it nor what it pulls in; its functions are looked up by name.

#include <string>

namespace wm {

class SharedLibrary {
public:
    // Opens `soname`; on failure loaded() is false and error() says why.
    explicit SharedLibrary(const char* soname);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    // Points `function` at the library's `name`; a missing one marks the whole library unusable.
    template <class Function>
    void Bind(Function& function, const char* name) {
        function = reinterpret_cast<Function>(Symbol(name));
    }

    bool loaded() const { return handle_ && error_.empty(); }
    const std::string& error() const { return error_; }

private:
    void* Symbol(const char* name);

    std::string soname_;
    void* handle_ = nullptr;
    std::string error_;
};

}  // namespace wm
