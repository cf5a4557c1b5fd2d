#include "engine/core/JsonReader.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace wm {

namespace {

// Deeper text goes to the library's parser, which keeps its own stack.
constexpr int kMaxDepth = 256;

// Thrown inside the reader only: the text is not one it takes.
struct NotTaken {};

class Reader {
public:
    explicit Reader(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

    Json Document() {
        // A byte-order mark is skipped, as the library does.
        if (end_ - p_ >= 3 && p_[0] == '\xEF' && p_[1] == '\xBB' && p_[2] == '\xBF') p_ += 3;
        Json value = Value(0);
        SkipSpace();
        if (p_ != end_) throw NotTaken{};
        return value;
    }

private:
    void SkipSpace() {
        // Most tokens follow one another with no space between.
        if (p_ != end_ && static_cast<unsigned char>(*p_) > ' ' && *p_ != '/') return;
        const char* p = p_;
        for (;;) {
            p = PastBlanks(p);
            if (p == end_) break;
            const char c = *p;
            if (c == '\n' || c == '\r' || c == '\t') {
                ++p;
            } else if (c == '/') {
                p_ = p;
                SkipComment();
                p = p_;
            } else {
                break;
            }
        }
        p_ = p;
    }

    // Files are indented with runs of spaces: eight are passed at a time.
    const char* PastBlanks(const char* p) const {
        constexpr uint64_t kBlanks = 0x2020202020202020ull;
        while (end_ - p >= 8) {
            uint64_t word;
            std::memcpy(&word, p, 8);
            if (const uint64_t other = word ^ kBlanks) {
                if constexpr (std::endian::native == std::endian::little) return p + std::countr_zero(other) / 8;
                break;
            }
            p += 8;
        }
        while (p != end_ && *p == ' ') ++p;
        return p;
    }

    // A NUL byte in a comment the library reads in its own way: such text is left to it.
    void SkipComment() {
        if (end_ - p_ < 2) throw NotTaken{};
        if (p_[1] == '/') {
            p_ += 2;
            while (p_ != end_ && *p_ != '\n' && *p_ != '\r' && *p_ != '\0') ++p_;
            if (p_ != end_ && *p_ == '\0') throw NotTaken{};
            return;
        }
        if (p_[1] != '*') throw NotTaken{};
        for (p_ += 2; end_ - p_ >= 2 && p_[0] != '\0'; ++p_)
            if (p_[0] == '*' && p_[1] == '/') {
                p_ += 2;
                return;
            }
        throw NotTaken{};
    }

    char Next() {
        SkipSpace();
        if (p_ == end_) throw NotTaken{};
        return *p_;
    }

    // Values are returned, to be made where they are wanted rather than made and assigned.
    Json Value(int depth) {
        switch (Next()) {
            case '{': return Object(depth + 1);
            case '[': return Array(depth + 1);
            case '"': {
                std::string s;
                String(s);
                return Json(std::move(s));
            }
            case 't': return Literal("true", true);
            case 'f': return Literal("false", false);
            case 'n': return Literal("null", nullptr);
            default: return Number();
        }
    }

    template <class T>
    Json Literal(std::string_view word, T value) {
        if (static_cast<size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word)
            throw NotTaken{};
        p_ += word.size();
        return Json(value);
    }

    // Members and items gather on stacks shared by every level, so each container is made
    // once at its size instead of growing as it is read.
    Json Object(int depth) {
        if (depth > kMaxDepth) throw NotTaken{};
        ++p_;
        const size_t base = members_.size();
        Json out(Json::value_t::object);
        if (Next() == '}') {
            ++p_;
            return out;
        }
        for (;;) {
            if (Next() != '"') throw NotTaken{};
            std::string key;
            String(key);
            if (Next() != ':') throw NotTaken{};
            ++p_;
            Member(base, std::move(key), Value(depth));
            const char c = Next();
            ++p_;
            if (c == '}') break;
            if (c != ',') throw NotTaken{};
        }
        auto& members = out.get_ref<Json::object_t&>();
        members.reserve(members_.size() - base);
        // The map's own vector: the keys are known to differ, so no search on the way in.
        for (size_t i = base; i < members_.size(); ++i)
            members.Json::object_t::Container::emplace_back(std::move(members_[i].first), std::move(members_[i].second));
        members_.resize(base);
        return out;
    }

    // A key given again keeps its place and takes the later value.
    void Member(size_t base, std::string&& key, Json&& value) {
        for (size_t i = base; i < members_.size(); ++i)
            if (members_[i].first == key) {
                members_[i].second = std::move(value);
                return;
            }
        members_.emplace_back(std::move(key), std::move(value));
    }

    Json Array(int depth) {
        if (depth > kMaxDepth) throw NotTaken{};
        ++p_;
        const size_t base = items_.size();
        Json out(Json::value_t::array);
        if (Next() == ']') {
            ++p_;
            return out;
        }
        for (;;) {
            items_.push_back(Value(depth));
            const char c = Next();
            ++p_;
            if (c == ']') break;
            if (c != ',') throw NotTaken{};
        }
        auto& items = out.get_ref<Json::array_t&>();
        items.reserve(items_.size() - base);
        items.insert(items.end(), std::make_move_iterator(items_.begin() + static_cast<std::ptrdiff_t>(base)),
                     std::make_move_iterator(items_.end()));
        items_.resize(base);
        return out;
    }

    // The library's grammar for numbers; whole numbers that fit are kept whole, unsigned
    // unless negative, and others become doubles, which must be finite.
    Json Number() {
        const char* start = p_;
        bool whole = true;
        if (p_ != end_ && *p_ == '-') ++p_;
        if (p_ == end_) throw NotTaken{};
        if (*p_ == '0')
            ++p_;
        else if (*p_ >= '1' && *p_ <= '9')
            Digits();
        else
            throw NotTaken{};
        if (p_ != end_ && *p_ == '.') {
            whole = false;
            ++p_;
            if (!Digits()) throw NotTaken{};
        }
        if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
            whole = false;
            ++p_;
            if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
            if (!Digits()) throw NotTaken{};
        }
        if (whole) {
            if (*start == '-') {
                int64_t v = 0;
                if (std::from_chars(start, p_, v).ec == std::errc()) return Json(v);
            } else {
                uint64_t v = 0;
                if (std::from_chars(start, p_, v).ec == std::errc()) return Json(v);
            }
        }
        double v = 0;
        if (ShortDecimal(start, p_, v)) return Json(v);
        const auto [last, ec] = std::from_chars(start, p_, v);
        if (ec != std::errc() || last != p_) {
            // Out of range for the quick conversion: the C library's, as the library does.
            const std::string digits(start, p_);
            v = std::strtod(digits.c_str(), nullptr);
        }
        if (!std::isfinite(v)) throw NotTaken{};
        return Json(v);
    }

    // Most numbers in the files are short decimals. With at most 15 digits and no exponent,
    // the digits and the power of ten are both exact doubles, so one division rounds the value
    // correctly, as the full conversion does.
    static bool ShortDecimal(const char* start, const char* end, double& out) {
        static constexpr double kTens[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                           1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        const bool negative = *start == '-';
        uint64_t digits = 0;
        int count = 0, scale = -1;  // scale: digits after the point
        for (const char* p = start + negative; p != end; ++p) {
            if (*p == '.') {
                scale = 0;
                continue;
            }
            if (*p < '0' || *p > '9' || ++count > 15) return false;
            digits = digits * 10 + static_cast<uint64_t>(*p - '0');
            if (scale >= 0) ++scale;
        }
        if (scale < 0) return false;
        const double value = static_cast<double>(digits) / kTens[scale];
        out = negative ? -value : value;
        return true;
    }

    bool Digits() {
        const char* start = p_;
        while (p_ != end_ && *p_ >= '0' && *p_ <= '9') ++p_;
        return p_ != start;
    }

    static int Hex(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        throw NotTaken{};
    }

    unsigned Code() {
        if (end_ - p_ < 4) throw NotTaken{};
        unsigned code = 0;
        for (int i = 0; i < 4; ++i) code = code * 16 + static_cast<unsigned>(Hex(*p_++));
        return code;
    }

    static void Utf8(unsigned code, std::string& out) {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    void Escape(std::string& out) {
        if (p_ == end_) throw NotTaken{};
        switch (*p_++) {
            case '"': out += '"'; return;
            case '\\': out += '\\'; return;
            case '/': out += '/'; return;
            case 'b': out += '\b'; return;
            case 'f': out += '\f'; return;
            case 'n': out += '\n'; return;
            case 'r': out += '\r'; return;
            case 't': out += '\t'; return;
            case 'u': break;
            default: throw NotTaken{};
        }
        unsigned code = Code();
        if (code >= 0xDC00 && code <= 0xDFFF) throw NotTaken{};
        if (code >= 0xD800 && code <= 0xDBFF) {
            if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') throw NotTaken{};
            p_ += 2;
            const unsigned low = Code();
            if (low < 0xDC00 || low > 0xDFFF) throw NotTaken{};
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        Utf8(code, out);
    }

    // One well-formed UTF-8 sequence starting at a byte above 0x7F, by the library's table.
    void Sequence() {
        const auto byte = [this](size_t i) { return static_cast<unsigned char>(p_[i]); };
        const unsigned char lead = byte(0);
        unsigned char low = 0x80, high = 0xBF;
        size_t length;
        if (lead >= 0xC2 && lead <= 0xDF)
            length = 2;
        else if (lead >= 0xE0 && lead <= 0xEF)
            length = 3, low = lead == 0xE0 ? 0xA0 : 0x80, high = lead == 0xED ? 0x9F : 0xBF;
        else if (lead >= 0xF0 && lead <= 0xF4)
            length = 4, low = lead == 0xF0 ? 0x90 : 0x80, high = lead == 0xF4 ? 0x8F : 0xBF;
        else
            throw NotTaken{};
        if (static_cast<size_t>(end_ - p_) < length) throw NotTaken{};
        if (byte(1) < low || byte(1) > high) throw NotTaken{};
        for (size_t i = 2; i < length; ++i)
            if (byte(i) < 0x80 || byte(i) > 0xBF) throw NotTaken{};
        p_ += length;
    }

    // Passes eight bytes at a time while none is a quote, a backslash, a control or above 0x7F.
    void SkipPlain() {
        if constexpr (std::endian::native != std::endian::little) return;
        constexpr uint64_t kOnes = 0x0101010101010101ull, kHigh = 0x8080808080808080ull;
        const auto zeroByte = [](uint64_t w) { return (w - kOnes) & ~w & kHigh; };
        while (end_ - p_ >= 8) {
            uint64_t word;
            std::memcpy(&word, p_, 8);
            const uint64_t stop = (word & kHigh) | ((word - kOnes * 0x20) & ~word & kHigh) |
                                  zeroByte(word ^ (kOnes * '"')) | zeroByte(word ^ (kOnes * '\\'));
            if (stop) {
                p_ += std::countr_zero(stop) / 8;
                return;
            }
            p_ += 8;
        }
    }

    void String(std::string& out) {
        ++p_;
        for (;;) {
            const char* run = p_;
            SkipPlain();
            while (p_ != end_) {
                const auto c = static_cast<unsigned char>(*p_);
                if (c == '"' || c == '\\' || c < 0x20) break;
                if (c < 0x80)
                    ++p_;
                else
                    Sequence();
            }
            out.append(run, p_);
            if (p_ == end_ || static_cast<unsigned char>(*p_) < 0x20) throw NotTaken{};
            if (*p_++ == '"') return;
            Escape(out);
        }
    }

    const char* p_;
    const char* end_;
    std::vector<std::pair<std::string, Json>> members_;
    std::vector<Json> items_;
};

// Deeper trees are left to the library's teardown, which keeps no call stack.
void ReleaseTree(Json& json, int depth) {
    if (depth > kMaxDepth) return;
    if (json.is_object()) {
        auto& members = json.get_ref<Json::object_t&>();
        for (auto& member : members) ReleaseTree(member.second, depth + 1);
        members.clear();
    } else if (json.is_array()) {
        auto& items = json.get_ref<Json::array_t&>();
        for (Json& item : items) ReleaseTree(item, depth + 1);
        items.clear();
    }
}

}  // namespace

std::optional<Json> JsonReader::Read(std::string_view text) {
    try {
        return Reader(text).Document();
    } catch (const NotTaken&) {
        return std::nullopt;
    }
}

void JsonReader::Release(Json& json) { ReleaseTree(json, 0); }

}  // namespace wm
