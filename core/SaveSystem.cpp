/*
 * Turns the two integers into 16 bytes and back. SaveData writes a temporary file beside the real
 * one and renames it over the old save; LoadData reads the bytes and checks size, magic and
 * version before decoding. PutU32 and GetU32 must keep the same byte order.
 */
#include "core/SaveSystem.h"

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace {

constexpr std::array<char, 4> kMagic = {'W', 'M', 'S', 'V'};
constexpr size_t kSize = 16;  // magic, version, two integers

void PutU32(std::vector<char>& out, uint32_t value) {
    // Lowest byte first: 258 becomes 2, 1, 0, 0.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

uint32_t GetU32(const std::vector<char>& in, size_t at) {
    uint32_t value = 0;
    // Without the unsigned char step, a byte of 0x80 or more could sign-extend and set all the
    // higher bits.
    for (int i = 0; i < 4; ++i) value |= static_cast<uint32_t>(static_cast<unsigned char>(in[at + i])) << (8 * i);
    return value;
}

}  // namespace

std::string SaveSystem::FilePath() { return wm::Application::persistentDataPath() + "/" + kFileName; }

bool SaveSystem::SaveData(int maxCompletedLevel, int HighScore) {
    std::vector<char> bytes(kMagic.begin(), kMagic.end());
    PutU32(bytes, kVersion);
    PutU32(bytes, static_cast<uint32_t>(maxCompletedLevel));
    PutU32(bytes, static_cast<uint32_t>(HighScore));
    const std::string path = FilePath();
    const std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Flushing before the check brings out errors from bytes still in the buffer; the stream
        // then closes at the end of the block, before the rename.
        if (!out.flush()) {
            wm::Log::Warning("The save file could not be written: " + temp);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        wm::Log::Warning("The save file could not be replaced: " + path + ": " + ec.message());
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

std::optional<GameData> SaveSystem::LoadData() {
    std::ifstream in(FilePath(), std::ios::binary);
    if (!in) return std::nullopt;  // no save yet
    std::vector<char> bytes;
    bytes.reserve(kSize + 1);
    // One byte more than the layout tells a longer file from a whole one.
    char c;
    while (bytes.size() <= kSize && in.get(c)) bytes.push_back(c);
    // The size test comes first, so the reads after it stay inside the buffer.
    const bool whole = bytes.size() == kSize && std::memcmp(bytes.data(), kMagic.data(), kMagic.size()) == 0 &&
                       GetU32(bytes, 4) == kVersion;
    if (!whole) {
        wm::Log::Warning("The save file is not a save of this game; it reads as none: " + FilePath());
        return std::nullopt;
    }
    // The signed casts undo those in SaveData, so -1 stored as 0xFFFFFFFF comes back as -1.
    return GameData(static_cast<int32_t>(GetU32(bytes, 8)), static_cast<int32_t>(GetU32(bytes, 12)));
}
