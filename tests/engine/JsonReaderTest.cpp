// The quick reader must give exactly what the JSON library's parser gives, down to each
// number's type, or nothing at all; the library then reads the text and words its error.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/JsonReader.h"
#include "engine/core/ObjectSerializer.h"

namespace wm::test {
namespace {

namespace fs = std::filesystem;

// Equal values of equal types, keys in the same order, doubles bit for bit (-0 is not 0).
bool Same(const Json& a, const Json& b) {
    // Types come first because the library's own comparison treats numbers of different types as
    // equal: 1 == 1.0 would pass.
    if (a.type() != b.type()) return false;
    switch (a.type()) {
        case Json::value_t::object: {
            if (a.size() != b.size()) return false;
            // Both objects are walked side by side, so the same keys in another order count as a
            // difference. The sizes are equal by now, which keeps `j` from running past its end.
            for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j)
                if (i.key() != j.key() || !Same(*i, *j)) return false;
            return true;
        }
        case Json::value_t::array: {
            if (a.size() != b.size()) return false;
            for (size_t i = 0; i < a.size(); ++i)
                if (!Same(a[i], b[i])) return false;
            return true;
        }
        case Json::value_t::number_float: {
            const double x = a.get<double>(), y = b.get<double>();
            // Compares the bytes, since == would let 0.0 pass for -0.0.
            return std::memcmp(&x, &y, sizeof x) == 0;
        }
        // What is left here holds no nested values and no doubles, and both sides have the same
        // type, so the library's comparison is exact.
        default: return a == b;
    }
}

// The reference answer: comments are allowed, and any parse error becomes an empty result, so that
// both parsers can be compared in the same form.
std::optional<Json> Library(const std::string& text) {
    try {
        return Json::parse(text, nullptr, true, /*ignore_comments=*/true);
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

// `mustTake`: text the library takes is the reader's to take as well.
void ExpectAsTheLibrary(const std::string& text, const std::string& what, bool mustTake = false) {
    const std::optional<Json> library = Library(text);
    const std::optional<Json> quick = JsonReader::Read(text);
    // Where the library refuses, the reader must refuse too. The dump of `quick` in the message is
    // evaluated just when the check fails, that is, when there is a value to print.
    if (!library) {
        EXPECT_FALSE(quick) << what << ": took text the library refuses: " << quick->dump();
        return;
    }
    // Declining valid text is allowed by default, because the library then reads it. Callers pass
    // `mustTake` where falling back would mean that the quick path has been lost.
    if (mustTake) EXPECT_TRUE(quick) << what << ": left to the library";
    if (quick) EXPECT_TRUE(Same(*quick, *library)) << what << ": " << quick->dump() << " vs " << library->dump();
}

TEST(JsonReader, TakesWhatTheLibraryTakesAndGivesTheSameValues) {
    struct Case {
        const char* what;
        // A std::string and not a char pointer, so that a text may hold a NUL byte. Those cases
        // give their length, as the literal would otherwise be cut at the NUL.
        std::string text;
        bool quick = true;  // false: left to the library
    };
    // The whole numbers sit on the limits: 18446744073709551615 is the largest unsigned 64-bit
    // value and -9223372036854775808 the smallest signed one, and one step beyond either must give
    // a double. 1e-400 is too small and becomes 0, while 1e400 is too large and is refused.
    const std::vector<Case> cases = {
        {"literals and nesting", R"({"a": [true, false, null, {}, []], "b": {"c": [[]]}})"},
        {"keys kept in their order", R"({"z": 1, "a": 2, "m": 3})"},
        {"a key given twice keeps its place and the last value", R"({"a": 1, "b": 2, "a": [3]})"},
        {"whole numbers: unsigned, signed, minus zero", "[0, 7, -7, -0, 18446744073709551615, -9223372036854775808]"},
        {"whole numbers too big become doubles", "[18446744073709551616, -9223372036854775809]"},
        {"doubles", "[0.5, -0.0, 1e5, 1E-5, 2.5e+3, 0.1, 123456789.123456789, 4.9e-324, 1e-400]"},
        {"escapes", R"(["\"\\\/\b\f\n\r\t", "\u00e9\u4e2d\uD83D\uDE00", "a\u0000b"])"},
        {"UTF-8 as it stands", "[\"caf\xC3\xA9 \xE4\xB8\xAD \xF0\x9F\x91\x91\"]"},
        {"comments and a byte-order mark", "\xEF\xBB\xBF// top\n{/* in */\"a\" /**/: // x\r 1 /* end */}"},
        {"a line comment at the very end", "[1] // no newline"},
        {"space of every kind", " \t\r\n[ 1 ,\t2 ]\n"},
        {"a bare value", "\"just a string\""},
        {"nested deeper than the reader goes", std::string(300, '[') + std::string(300, ']'), false},
        // What the library refuses, the reader refuses too.
        {"empty", "", false},
        {"trailing comma", "[1, 2,]", false},
        {"leading zero", "[01]", false},
        {"bare minus", "[-]", false},
        {"dot without digits", "[1.]", false},
        {"exponent without digits", "[1e+]", false},
        {"a double beyond range", "[1e400]", false},
        {"text after the value", "{} x", false},
        {"two values", "1 2", false},
        {"unclosed", R"({"a": [1, 2)", false},
        {"unclosed string", R"(["abc)", false},
        {"a control character in a string", "[\"a\tb\"]", false},
        {"an unknown escape", R"(["\q"])", false},
        {"a short unicode escape", R"(["\u12"])", false},
        {"a lone low surrogate", R"(["\uDC00"])", false},
        {"a high surrogate without its pair", R"(["\uD83Dx"])", false},
        {"an overlong UTF-8 sequence", "[\"\xC0\xAF\"]", false},
        {"a UTF-16 surrogate in UTF-8", "[\"\xED\xA0\x80\"]", false},
        {"a cut UTF-8 sequence", "[\"\xE4\xB8\"]", false},
        {"a stray continuation byte", "[\"\x80\"]", false},
        {"a half byte-order mark", "\xEF\xBB[1]", false},
        {"an unclosed block comment", "[1] /* open", false},
        // A NUL in a comment: the library reads it its own way, and refuses some of it.
        {"a NUL in a line comment before a value", std::string("[1, // a\0\n2]", 12), false},
        {"a NUL in a line comment after the value", std::string("[1] // a\0 b", 11), false},
        {"a NUL in a block comment", std::string("[1 /* a\0 */]", 12), false},
        {"a lone slash", "[1] /", false},
        {"a misspelt literal", "[tru]", false},
        {"a key that is not a string", "{1: 2}", false},
        {"a missing colon", R"({"a" 1})", false},
        {"single quotes", "['a']", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectAsTheLibrary(c.text, c.what);
        // The comparison above would also pass if the reader took nothing at all. This pins down
        // which texts it takes itself.
        EXPECT_EQ(JsonReader::Read(c.text).has_value(), c.quick);
    }
}

// Space and string text are passed several bytes at a time: whatever ends a run must stop it
// at its own byte, wherever it falls in the run and however near the end of the text.
TEST(JsonReader, RunsOfSpaceAndStringEndAtTheRightByteWhereverThatFalls) {
    struct Stop {
        const char* what;
        std::string text;
    };
    // Some literals are split, as in "\x01" "7", because a hex escape takes in every hex digit
    // that follows and would swallow the 7.
    const std::vector<Stop> inSpace = {
        {"a value", "7"}, {"a newline", "\n7"}, {"a tab", "\t7"}, {"a carriage return", "\r7"},
        {"a comment", "/* c */7"}, {"a line comment", "// c\n7"}, {"a stray byte", "\x01" "7"},
        {"a byte above 0x7F", "\xA0" "7"}, {"the end of the text", ""},
    };
    // The neighbours of the bytes that matter: 0x1F is the last control character and the space at
    // 0x20 the first allowed one; # follows the quote and ] the backslash. A test on several bytes
    // at once that is off by one would stop at these or miss them.
    const std::vector<Stop> inString = {
        {"the closing quote", "\""}, {"an escape", "\\n\""}, {"a unicode escape", "\\u00e9\""},
        {"a control character", "\x1F\""}, {"a tab", "\t\""}, {"UTF-8", "\xC3\xA9\""},
        {"a broken UTF-8 byte", "\xFF\""}, {"the end of the text", ""}, {"a DEL", "\x7F\""},
        {"a space", " \""}, {"a byte just above the quote", "#\""}, {"a byte just above the backslash", "]\""},
    };
    // Lengths 0 to 19 put the stopping byte at every place within a block of 8 or 16 bytes, and
    // also just past one.
    for (size_t run = 0; run <= 19; ++run) {
        for (const Stop& stop : inSpace) {
            SCOPED_TRACE(std::to_string(run) + " spaces then " + stop.what);
            const std::string text = "[1," + std::string(run, ' ') + stop.text + "]";
            ExpectAsTheLibrary(text, stop.what, true);
            // The same run with no bracket around it, so that the text ends right after the stop
            // and a block read has no spare bytes behind it.
            ExpectAsTheLibrary(std::string(run, ' ') + stop.text, stop.what, true);
        }
        for (const Stop& stop : inString) {
            SCOPED_TRACE(std::to_string(run) + " letters then " + stop.what);
            ExpectAsTheLibrary("[\"" + std::string(run, 'a') + stop.text + "]", stop.what, true);
            // Keys go through the same runs as string values, so a key and a bare string are tried
            // along with the string in an array.
            ExpectAsTheLibrary("{\"" + std::string(run, 'k') + stop.text + ": 1}", stop.what, true);
            ExpectAsTheLibrary("\"" + std::string(run, 'a') + stop.text, stop.what, true);
        }
    }
}

// Short decimals take a quicker conversion than the rest: every length on either side of its
// limit of 15 digits must round to the same double, bit for bit, as the library's.
TEST(JsonReader, DecimalsOfEveryLengthRoundAsTheLibraryRoundsThem) {
    // Values on the edge: 99999999999999.9 has 15 digits and 999999999999999.9 has 16.
    // 9007199254740993.0 is 2^53 + 1, halfway between two doubles, where one wrong rounding shows
    // in the last bit.
    ExpectAsTheLibrary("[0.1, 0.3, -0.0, 0.000000000000001, 0.0000000000000001, 999999999999999.9, "
                       "99999999999999.9, 0.999999999999999, 9007199254740993.0, 1.7976931348623157, "
                       "4503599627370497.5, 0.30000000000000004, 123456789012345.6, -12.5]",
                       "edges", true);
    // The fixed seed gives the same numbers on each run, so a failure can be repeated.
    std::mt19937_64 random(2026);
    std::string text = "[";
    for (int i = 0; i < 20000; ++i) {
        // Up to 16 digits before the point and 1 to 17 after it, so totals fall on both sides of
        // the limit.
        const int whole = static_cast<int>(random() % 17), after = 1 + static_cast<int>(random() % 17);
        if (i) text += ',';
        if (random() % 2) text += '-';
        // JSON allows no leading zero, so the first digit is 1 to 9, or a single 0 when there is
        // no whole part. The loop below therefore starts at 1: one digit is already written.
        text += whole ? std::to_string(1 + random() % 9) : "0";
        for (int d = 1; d < whole; ++d) text += static_cast<char>('0' + random() % 10);
        text += '.';
        for (int d = 0; d < after; ++d) text += static_cast<char>('0' + random() % 10);
    }
    ExpectAsTheLibrary(text + "]", "random decimals", true);
}

TEST(JsonReader, ReadsEveryDataFileOfTheGameAsTheLibraryDoes) {
    const fs::path root = WENDMOOR_SOURCE_DIR;
    int read = 0;
    for (const char* folder : {"scenes", "assets", "tests/fixtures", "tests/fuzz"}) {
        // A folder that does not exist makes the iterator throw, so a moved directory fails the
        // test instead of shrinking it unnoticed.
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const std::string extension = entry.path().extension().string();
            if (!entry.is_regular_file() || (extension != ".json" && extension != ".prefab")) continue;
            std::stringstream text;
            // Opened in binary mode, so that both parsers see the file's bytes without any
            // translation of line ends.
            text << std::ifstream(entry.path(), std::ios::binary).rdbuf();
            ExpectAsTheLibrary(text.str(), entry.path().string(), true);
            ++read;
        }
    }
    // Without this the test would pass if the filters matched no file.
    EXPECT_GT(read, 0) << "no data files found under " << root;
}

TEST(JsonReader, TheSerializerStillReadsWhatOnlyTheLibraryTakesAndWordsItsErrors) {
    // 300 levels are more than the quick reader takes, so Parse has to fall back. The text holds
    // no spaces, hence the dump must give it back unchanged.
    const std::string deep = std::string(300, '[') + std::string(300, ']');
    EXPECT_EQ(ObjectSerializer::Parse(deep, "deep.json").dump(), deep);
    try {
        ObjectSerializer::Parse("{\"a\": [1, 2,]}", "broken.json");
        FAIL() << "a broken file was taken";
    } catch (const SceneFileError& e) {
        // The expected wording is taken from the library at run time, so the test does not depend
        // on how it phrases its errors. The serializer adds the file name and a short lead in
        // front.
        std::string library;
        try {
            (void)Json::parse("{\"a\": [1, 2,]}", nullptr, true, true);
        } catch (const Json::exception& le) {
            library = le.what();
        }
        EXPECT_EQ(std::string(e.what()), "broken.json: not valid JSON: " + library);
    }
}

// A scene file as the reader gives it, and a tree far deeper than the reader goes, as the
// library's parser or code may make one: each is let go and left an empty container.
TEST(JsonReader, ReleasesATreeOfAnyDepthAndLeavesItsRootEmpty) {
    std::stringstream scene;
    scene << std::ifstream(fs::path(WENDMOOR_SOURCE_DIR) / "scenes/house.json", std::ios::binary).rdbuf();
    std::optional<Json> house = JsonReader::Read(scene.str());
    // The tree must hold something to begin with, or finding it empty after the release would
    // prove nothing.
    ASSERT_TRUE(house && house->is_object() && !house->empty());

    Json deep = Json::array();
    // Walks down as the tree grows. It stays valid because a container gets no further element
    // once the walk has moved on into its child.
    Json* tip = &deep;
    // Even rounds add an object with an array under "k", odd rounds a plain array, so `tip` is an
    // array at the start of each round. That makes 100000 * 2 + 100000 = 300000 levels below the
    // root.
    for (int i = 0; i < 200000; ++i) {
        tip->push_back(i % 2 ? Json::array() : Json::object());
        tip = &tip->back();
        if (tip->is_object()) tip = &((*tip)["k"] = Json::array());
    }

    for (Json* tree : {&*house, &deep}) {
        // Noted before the release, since the root has to keep its type: an object stays an object
        // and an array an array, with nothing in it.
        const Json::value_t type = tree->type();
        JsonReader::Release(*tree);
        EXPECT_EQ(tree->type(), type);
        EXPECT_TRUE(tree->empty());
    }
}

}  // namespace
}  // namespace wm::test
