/*
 * Checks that a save survives a round trip through the file and that damaged files count as no
 * save. The tests go through SaveData and LoadData for normal use, and through WriteRaw and
 * ReadRaw when they need the exact bytes at the same path. LoadData reports a missing or rejected
 * file as an empty optional, which keeps it apart from a save holding zeros.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/SaveSystem.h"
#include "engine/core/Application.h"
#include "support/PrefsFixture.h"

namespace {

class SaveFile : public wm::test::PrefsFixture {
protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        KeepFilesInDataDir();
    }
    void WriteRaw(const std::string& bytes) const {
        // Binary mode prevents newline translation, and truncation makes sure that a shorter case
        // keeps no tail of the previous one.
        std::ofstream out(SaveSystem::FilePath(), std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    std::string ReadRaw() const {
        std::ifstream in(SaveSystem::FilePath(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

TEST_F(SaveFile, ASaveReadsBackAndASecondReplacesTheFirst) {
    EXPECT_FALSE(SaveSystem::LoadData().has_value());
    ASSERT_TRUE(SaveSystem::SaveData(12, 3400));
    EXPECT_EQ(SaveSystem::LoadData(), GameData(12, 3400));
    ASSERT_TRUE(SaveSystem::SaveData(-7, 2147483647));
    EXPECT_EQ(SaveSystem::LoadData(), GameData(-7, 2147483647));
    EXPECT_EQ(std::filesystem::path(SaveSystem::FilePath()).filename(), "player.fun");
}

TEST_F(SaveFile, TheLayoutIsFixedLittleEndian) {
    ASSERT_TRUE(SaveSystem::SaveData(0x01020304, -2));
    // The length is passed explicitly because the text holds zero bytes, which would end a plain C
    // string early. The layout is four bytes of magic, a four-byte version and two four-byte
    // integers, so 0x01020304 is stored as 04 03 02 01 and -2 as fe ff ff ff.
    const std::string expected("WMSV\x01\x00\x00\x00\x04\x03\x02\x01\xfe\xff\xff\xff", 16);
    EXPECT_EQ(ReadRaw(), expected);
}

TEST_F(SaveFile, AnythingButAWholeSaveReadsAsNone) {
    ASSERT_TRUE(SaveSystem::SaveData(12, 3400));
    const std::string good = ReadRaw();
    // The first four differ from a good save in length. The last three are 16 bytes long like a
    // real one, so only their contents can get them rejected.
    const std::string cases[] = {
        "",                                                      // empty
        good.substr(0, 15),                                      // truncated by a byte
        good.substr(0, 8),                                       // header only
        good + "x",                                              // trailing bytes
        "XMSV" + good.substr(4),                                 // foreign magic
        good.substr(0, 4) + std::string("\x02\0\0\0", 4) + good.substr(8),  // unknown version
        std::string("\xac\xed\x00\x05sr\x00\x08GameData", 16),  // a type-naming stream
    };
    for (const std::string& bytes : cases) {
        WriteRaw(bytes);
        EXPECT_FALSE(SaveSystem::LoadData().has_value()) << bytes.size() << " bytes";
    }
}

TEST_F(SaveFile, AFailedWriteKeepsTheEarlierSave) {
    ASSERT_TRUE(SaveSystem::SaveData(5, 50));
    // A folder where the temporary file would go makes the write fail.
    std::filesystem::create_directory(SaveSystem::FilePath() + ".tmp");
    EXPECT_FALSE(SaveSystem::SaveData(6, 60));
    // The earlier save survives because new data goes to the temporary name first, and the real
    // file isn't touched when that step fails.
    EXPECT_EQ(SaveSystem::LoadData(), GameData(5, 50));
}

}  // namespace
