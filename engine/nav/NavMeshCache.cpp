/*
 * Keeps built mesh data in one file per key, each a fixed header followed by the raw bytes. Load
 * returns data only after the header, the file size and the checksum agree, and otherwise an empty
 * vector, which sends the caller to a fresh build. Store writes a temporary file, renames it into
 * place and then lets Prune limit the folder. An empty folder name turns both off.
 */
#include "engine/nav/NavMeshCache.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/nav/ContentHash.h"

namespace wm {

namespace fs = std::filesystem;

namespace {

constexpr char kMagic[8] = {'W', 'M', 'N', 'A', 'V', 'M', 'S', 'H'};
// Load refuses any other value, so raising this when the layout changes turns older files into
// misses.
constexpr uint32_t kFormat = 1;
constexpr size_t kKept = 32;  // meshes; the oldest go beyond this
constexpr auto kStaleTemp = std::chrono::hours(1);

// Written and read as raw memory, in the machine's byte order: 8 + 4 + 4 + 8 + 8 = 32 bytes, with
// no padding between the fields.
struct Header {
    char magic[8];
    uint32_t format;
    uint32_t size;  // bytes of mesh data after the header
    uint64_t key;
    uint64_t checksum;
};

uint64_t Checksum(uint64_t key, const unsigned char* data, size_t size) {
    return ContentHash().AddValue(key).Add(data, size).value();
}

void Damaged(const std::string& path, const char* why) {
    Log::Warning("The kept navigation mesh " + path + " " + why + "; building it again");
}

}  // namespace

void NavMeshCache::SetFolder(std::string folder) { folder_ = std::move(folder); }

std::string NavMeshCache::PathOf(uint64_t key) {
    char name[32];
    // Sixteen hex digits with leading zeros, so key 255 gives 00000000000000ff.navmesh; with the
    // terminator that is 25 of the 32 characters.
    std::snprintf(name, sizeof name, "%016llx.navmesh", static_cast<unsigned long long>(key));
    return (fs::path(folder_) / name).string();
}

std::vector<unsigned char> NavMeshCache::Load(uint64_t key) {
    if (folder_.empty()) return {};
    const std::string path = PathOf(key);
    std::error_code ec;
    // A mesh not kept yet is the ordinary miss and is not logged.
    if (!fs::exists(path, ec)) return {};
    std::ifstream in(path, std::ios::binary);
    Header header{};
    if (!in || !in.read(reinterpret_cast<char*>(&header), sizeof header)) {
        Damaged(path, in ? "is short" : "cannot be read");
        return {};
    }
    if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 || header.format != kFormat || header.key != key) {
        Damaged(path, "is not one this game wrote");
        return {};
    }
    // The size is checked against the file's before it is trusted with an allocation.
    if (fs::file_size(path, ec) != sizeof header + header.size || ec) {
        Damaged(path, "is short");
        return {};
    }
    std::vector<unsigned char> data(header.size);
    if (!in.read(reinterpret_cast<char*>(data.data()), header.size) ||
        Checksum(key, data.data(), data.size()) != header.checksum) {
        Damaged(path, "is damaged");
        return {};
    }
    return data;
}

void NavMeshCache::Store(uint64_t key, const std::vector<unsigned char>& data) {
    if (folder_.empty()) return;
    std::error_code ec;
    fs::create_directories(folder_, ec);
    const std::string path = PathOf(key);
    // The process id keeps two running games off each other's temporary file. It lies in the same
    // folder because a rename replaces the target in one step only within a file system.
    const std::string temp = path + "." + std::to_string(getpid()) + ".tmp";
    Header header{};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    header.format = kFormat;
    header.size = static_cast<uint32_t>(data.size());
    header.key = key;
    header.checksum = Checksum(key, data.data(), data.size());
    bool written;
    {
        // The inner block closes the file before the rename. The flush is part of the test because
        // buffered bytes may fail to reach the disk only then.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        written = out.write(reinterpret_cast<const char*>(&header), sizeof header) &&
                  out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size())) &&
                  out.flush();
    }
    if (written) fs::rename(temp, path, ec);
    if (!written || ec) {
        fs::remove(temp, ec);
        Log::Once("nav-cache-write", "The navigation mesh cannot be kept in " + folder_ + "; it is built at every start");
        return;
    }
    Prune();
}

// Beyond the newest meshes, and the half-written files of games killed an hour ago, go.
void NavMeshCache::Prune() {
    std::vector<std::pair<fs::file_time_type, fs::path>> meshes;
    const auto now = fs::file_time_type::clock::now();
    std::error_code ec;
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        // Errors of a single entry have their own code, so a file that vanishes meanwhile is
        // skipped without ending the loop.
        std::error_code e;
        const auto time = it->last_write_time(e);
        if (e) continue;
        if (it->path().extension() == ".navmesh") meshes.emplace_back(time, it->path());
        else if (it->path().extension() == ".tmp" && now - time > kStaleTemp) fs::remove(it->path(), e);
    }
    if (meshes.size() <= kKept) return;
    // Newest first by time of writing; loading does not renew it. With 40 meshes, indices 32 to 39
    // are removed.
    std::sort(meshes.begin(), meshes.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (size_t i = kKept; i < meshes.size(); ++i) fs::remove(meshes[i].second, ec);
}

}  // namespace wm
