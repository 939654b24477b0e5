// The JSON reader (source text of numbers, lookups) and the record serialiser.
#include <gtest/gtest.h>

#include "platform/json/JsonReader.h"
#include "platform/json/RecordJson.h"

// The text has to survive unconverted: callers tell 1.0 from 1 by it, and the 23-digit number
// would not fit a 64-bit integer.
TEST(JsonReader, NumbersKeepTheirSourceText) {
    const char* numbers[] = {"0", "-0", "7", "-12", "1.0", "1e2", "2E-3", "-0.5e+10", "12345678901234567890123",
                             "2147483648"};
    for (const char* n : numbers) {
        // The string "s" holds digits and an escaped quote ahead of the array, and each number
        // stands on both sides of "x". A reader that took number text from the wrong place would
        // fail here.
        std::string text = std::string("{\"s\":\"-9 \\\" 8\",\"a\":[") + n + ", \"x\", " + n + "]}";
        JsonNode root = ParseJson(text);
        const JsonNode* a = root.Member("a");
        ASSERT_NE(a, nullptr);
        ASSERT_EQ(a->Count(), 3u);
        EXPECT_TRUE(a->Item(0).isNumber());
        EXPECT_EQ(a->Item(0).Text(), n);
        EXPECT_EQ(a->Item(1).Text(), "x");
        EXPECT_EQ(a->Item(2).Text(), n);
        EXPECT_EQ(root.Member("s")->Text(), "-9 \" 8");
    }
}

TEST(JsonReader, MembersItemsAndKinds) {
    JsonNode root = ParseJson(R"({"k1":{"k2":[true,null,[]]},"dup":1,"dup":2,"e":""})");
    EXPECT_EQ(root.Member("missing"), nullptr);
    // Of two members with the same name the last one is found.
    EXPECT_EQ(root.Member("dup")->Text(), "2");
    const JsonNode* inner = root.Member("k1")->Member("k2");
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->Count(), 3u);
    EXPECT_EQ(inner->Item(0).Text(), "true");
    EXPECT_EQ(inner->Item(1).kind(), JsonNode::Kind::Null);
    EXPECT_TRUE(inner->Item(2).isArray());
    EXPECT_EQ(inner->Item(2).Count(), 0u);
    EXPECT_EQ(inner->Member("x"), nullptr);  // an array has no members
    // A string has no items, so its count is 0, just like that of an empty array; only the kind
    // tells them apart.
    EXPECT_EQ(root.Member("e")->Count(), 0u);
    EXPECT_TRUE(root.Member("e")->isString());
}

TEST(JsonReader, FaultsThrowWithThePosition) {
    const char* bad[] = {"", "{", "{\"a\":}", "[1,]", "{\"a\":1}x", "'a'", "[1 2]"};
    for (const char* text : bad) EXPECT_THROW(ParseJson(text), JsonError) << text;
    // Deep nesting has to end in a JsonError, not in an exhausted stack.
    EXPECT_THROW(ParseJson(std::string(100000, '[')), JsonError);
    try {
        ParseJson("[1,]");
    } catch (const JsonError& e) {
        EXPECT_NE(std::string(e.what()).find("byte"), std::string::npos) << e.what();
    }
}

namespace {
enum class Shade : int32_t { Light = 0, Dark = 1 };
struct Sample {
    int32_t count = 1;
    std::string name = "none";
    bool on = true;
    Shade shade = Shade::Light;
    std::vector<std::string> tags;
    // Ties each JSON key to its member. The writer follows this list, so its order is the order in
    // the text; the enum is written as its number.
    static auto JsonFields() {
        return std::tuple{Field("count", &Sample::count), Field("name", &Sample::name), Field("on", &Sample::on),
                          Field("shade", &Sample::shade), Field("tags", &Sample::tags)};
    }
};
}  // namespace

TEST(RecordJson, WritesFieldsInDeclarationOrderWithoutWhitespace) {
    Sample s;
    s.count = -3;
    s.name = "a \"b\"";
    s.on = false;
    s.shade = Shade::Dark;
    s.tags = {"x", "y"};
    EXPECT_EQ(ToJson(s), R"({"count":-3,"name":"a \"b\"","on":false,"shade":1,"tags":["x","y"]})");
    EXPECT_EQ(ToJson(Sample{}), R"({"count":1,"name":"none","on":true,"shade":0,"tags":[]})");
}

TEST(RecordJson, ReadsByNameKeepingDefaultsAndReportingWrongTypes) {
    struct Case {
        const char* text;
        bool parsed;
        int32_t count;
        std::string name;
        bool on;
        // One entry for each member of the wrong kind. It is separate from `parsed`, which is
        // false only when the text is no JSON object, so a caller has to look at both to notice
        // damage.
        size_t problems;
    };
    // A wrong member keeps its default and the rest are still read. The fourth case has four of
    // them: 1.0 is no integer, 1 no bool, 5 no string, and the list holds a number. 2147483648 is
    // one past the int32_t range and counts as wrong too.
    const Case cases[] = {
        {R"({"name":"n","unknown":[1,{}]})", true, 1, "n", true, 0},
        {R"({"on":false,"count":2147483647})", true, 2147483647, "none", false, 0},
        {R"({"count":2147483648})", true, 1, "none", true, 1},
        {R"({"count":1.0,"on":1,"name":5,"tags":[1]})", true, 1, "none", true, 4},
        {R"({"count":"4"})", true, 1, "none", true, 1},
        {R"([1])", false, 1, "none", true, 0},
        {R"({"count":)", false, 1, "none", true, 0},
        {"", false, 1, "none", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Sample s;
        std::vector<std::string> problems;
        EXPECT_EQ(FromJson(c.text, s, &problems), c.parsed);
        EXPECT_EQ(s.count, c.count);
        EXPECT_EQ(s.name, c.name);
        EXPECT_EQ(s.on, c.on);
        EXPECT_EQ(problems.size(), c.problems);
    }
}
