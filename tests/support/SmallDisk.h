#pragma once
// A file system of a few hundred kilobytes, mounted for one test, that can be filled to the
// last byte and emptied again. Mounting needs the right to mount; where it is missing, `ok()`
// is false and the test skips.

#include <sys/mount.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/GameProcess.h"

namespace wm::test {

class SmallDisk {
public:
    explicit SmallDisk(int kilobytes) : path_(FreshDataDir()) {
        std::filesystem::create_directories(path_);
        const std::string options = "size=" + std::to_string(kilobytes) + "k";
        ok_ = mount("tmpfs", path_.c_str(), "tmpfs", 0, options.c_str()) == 0;
    }
    ~SmallDisk() {
        if (ok_) umount2(path_.c_str(), MNT_DETACH);
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool ok() const { return ok_; }
    const std::string& path() const { return path_; }

    // Writes a filler file until the disk has no byte left.
    void Fill() const {
        std::FILE* f = std::fopen(Filler().c_str(), "wb");
        if (!f) return;
        static const char block[4096] = {};
        while (std::fwrite(block, 1, sizeof block, f) == sizeof block) {
        }
        while (std::fwrite(block, 1, 1, f) == 1) {
        }
        std::fclose(f);
    }
    void Empty() const { std::filesystem::remove(Filler()); }

private:
    std::string Filler() const { return path_ + "/filler"; }

    std::string path_;
    bool ok_ = false;
};

}  // namespace wm::test
