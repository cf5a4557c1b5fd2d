#pragma once
// Navigation meshes kept across starts: one file per mesh in a folder the front end names
// (none: nothing is kept), named by the hash of everything its build read. A file that is
// damaged, short, foreign or unreadable is a miss, logged in one line; a folder that cannot
// be written only costs the build. Files are written beside their name and renamed over it,
// so games running at once never read half a file.

#include <cstdint>
#include <string>
#include <vector>

namespace wm {

class NavMeshCache {
public:
    static void SetFolder(std::string folder);
    static const std::string& folder() { return folder_; }
    static std::string PathOf(uint64_t key);

    // The mesh data kept under `key`, or nothing.
    static std::vector<unsigned char> Load(uint64_t key);
    static void Store(uint64_t key, const std::vector<unsigned char>& data);

private:
    static void Prune();

    static inline std::string folder_;
};

}  // namespace wm
