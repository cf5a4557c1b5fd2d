#include "engine/core/TextFile.h"

#include <cstdio>
#include <memory>

namespace wm {

std::optional<std::string> TextFile::Read(const std::filesystem::path& path) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) return std::nullopt;
    std::setvbuf(file.get(), nullptr, _IONBF, 0);  // read straight into the string
    // Sized from the file with a byte to spare, so a short read marks its end; one that grows
    // meanwhile, or has no size, is read on to its end.
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    std::string text(ec ? 4096 : size + 1, '\0');
    size_t got = 0;
    for (;;) {
        got += std::fread(text.data() + got, 1, text.size() - got, file.get());
        if (got < text.size()) break;
        text.resize(got + got / 2);
    }
    if (std::ferror(file.get())) return std::nullopt;
    text.resize(got);
    return text;
}

}  // namespace wm
