// A reading visitor claims each field it reads, wherever the file lists it, and what no field
// claims is reported, nested records included, so a misspelt field never passes unnoticed.

#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/core/FieldVisitor.h"

namespace wm::test {
namespace {

using ::testing::ElementsAreArray;

// The nested record. It shows that a field with a visit method of its own is read from its own
// JSON object.
struct Inner {
    int depth = 0;
    void visit(FieldVisitor& v) { v.field("depth", depth); }
};

// Visits one field twice on purpose, so that the claims do not simply run along with the file and
// a repeated one must not upset the count of what is left over.
struct Record {
    int a = 0;
    float b = 0;
    std::string c;
    Inner inner;
    void visit(FieldVisitor& v) {
        v.field("a", a);
        v.field("b", b);
        v.field("c", c);
        v.field("inner", inner);
        v.field("a", a);  // read again: still one claim
    }
};

// Reads a record from `fields` and checks what no field claimed.
template <class T>
T ReadExpectingUnclaimed(Json& fields, const std::vector<std::string>& unclaimed) {
    // Starts from the defaults, and a field the file leaves out keeps its own; the tests read
    // those defaults back.
    T record;
    FieldVisitor v(FieldVisitor::Mode::Read, fields, nullptr);
    record.visit(v);
    // Unvisited makes sense just after the visit, when all claims are in. The matcher compares
    // order as well as content, so the leftovers must come in file order.
    EXPECT_THAT(v.Unvisited(), ElementsAreArray(unclaimed));
    return record;
}

TEST(FieldVisitorReading, ClaimsFieldsInAnyOrderAndReportsTheRestInFileOrder) {
    // Names must match whole: "aa", "ab" and "b " with its trailing space are all unknown, close
    // as they are to real fields. An absent field is no error.
    const struct {
        const char* what;
        const char* json;
        std::vector<std::string> unclaimed;
    } cases[] = {
        {"in visit order", R"({"a": 1, "b": 2.5, "c": "x", "inner": {"depth": 4}})", {}},
        {"in reverse order", R"({"inner": {"depth": 4}, "c": "x", "b": 2.5, "a": 1})", {}},
        {"some absent", R"({"c": "x"})", {}},
        {"unknown ones among them", R"({"zz": 0, "a": 1, "aa": 2, "c": "x", "b ": 3})", {"zz", "aa", "b "}},
        {"a name that only starts like a field", R"({"ab": 1, "a": 1})", {"ab"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Json fields = Json::parse(c.json);
        const Record r = ReadExpectingUnclaimed<Record>(fields, c.unclaimed);
        // A case may leave a field out, so each value is checked just where the file gives it.
        if (fields.contains("a")) {
            EXPECT_EQ(r.a, 1);
        }
        if (fields.contains("c")) {
            EXPECT_EQ(r.c, "x");
        }
        if (fields.contains("inner")) {
            EXPECT_EQ(r.inner.depth, 4);
        }
    }
}

// Each field read once, so the claims may all come in file order.
struct Pair {
    int a = 0;
    int b = 0;
    void visit(FieldVisitor& v) {
        v.field("a", a);
        v.field("b", b);
    }
};

TEST(FieldVisitorReading, FieldsReadOnceReportTheRestWhereverTheyStand) {
    const struct {
        const char* what;
        const char* json;
        std::vector<std::string> unclaimed;
    } cases[] = {
        {"all in order", R"({"a": 1, "b": 2})", {}},
        {"unknown ones after", R"({"a": 1, "b": 2, "zz": 3, "yy": 4})", {"zz", "yy"}},
        {"an unknown one between", R"({"a": 1, "zz": 3, "b": 2})", {"zz"}},
        {"an unknown one first", R"({"zz": 3, "a": 1, "b": 2})", {"zz"}},
        {"the first one absent", R"({"b": 2, "zz": 3})", {"zz"}},
        {"none known", R"({"zz": 3})", {"zz"}},
        {"empty", R"({})", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Json fields = Json::parse(c.json);
        const Pair p = ReadExpectingUnclaimed<Pair>(fields, c.unclaimed);
        // An absent field leaves the 0 the struct starts with, as `a` does in the case {"b": 2,
        // "zz": 3}.
        EXPECT_EQ(p.a, fields.contains("a") ? 1 : 0);
        EXPECT_EQ(p.b, fields.contains("b") ? 2 : 0);
    }
}

// The unknown name inside `inner` is reported during the visit itself, as an exception, so no call
// to Unvisited is needed to notice it. The message leads with the outer field to show where the
// bad name stands.
TEST(FieldVisitorReading, ANestedRecordReportsItsOwnUnknownFieldAndLeavesTheFileAsItWas) {
    Json fields = Json::parse(R"({"inner": {"depht": 4}})");
    // A full copy, taken before the visit, to prove that a read which fails halfway has changed
    // nothing in the caller's JSON.
    const Json before = fields;
    Record r;
    FieldVisitor v(FieldVisitor::Mode::Read, fields, nullptr);
    try {
        r.visit(v);
        ADD_FAILURE() << "a misspelt nested field was taken";
    } catch (const FieldError& e) {
        EXPECT_STREQ(e.what(), "field 'inner': unknown field 'depht'");
    }
    EXPECT_EQ(fields, before);
}

}  // namespace
}  // namespace wm::test
