// Data files are read whole, byte for byte, whatever their size; what cannot be read gives
// nothing instead of an empty text that would then fail as broken JSON.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/TextFile.h"

namespace wm::test {
namespace {

namespace fs = std::filesystem;

class TextFiles : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("wm-textfile-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path Write(const std::string& name, const std::string& bytes) {
        const fs::path path = dir_ / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    fs::path dir_;
};

TEST_F(TextFiles, GivesEveryByteOfFilesOfAnySize) {
    std::string large;
    for (int i = 0; large.size() < 300000; ++i) large += "{\"line\": " + std::to_string(i) + "}\r\n";
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"one byte", "x"},
        {"line ends and zero bytes kept as they are", std::string("a\r\nb\0c\n", 7)},
        {"a byte-order mark", "\xEF\xBB\xBF{}"},
        {"larger than any buffer", large},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<std::string> text = TextFile::Read(Write("file.json", c.bytes));
        ASSERT_TRUE(text);
        EXPECT_EQ(*text, c.bytes);
    }
}

TEST_F(TextFiles, ReadsAFileWithoutASizeToItsEnd) {
    // A pipe has no size to read ahead of time: the text still comes whole.
    const fs::path fifo = dir_ / "pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string bytes(10000, 'p');
    std::thread writer([&] { std::ofstream(fifo, std::ios::binary) << bytes; });
    const std::optional<std::string> text = TextFile::Read(fifo);
    writer.join();
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, bytes);
}

TEST_F(TextFiles, GivesNothingForWhatCannotBeRead) {
    EXPECT_FALSE(TextFile::Read(dir_ / "missing.json"));
    EXPECT_FALSE(TextFile::Read(dir_)) << "a folder is not a file";
}

}  // namespace
}  // namespace wm::test
