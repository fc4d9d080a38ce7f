/*
 * Checks that records and plain values survive the way to JSON text and back, and that unfit text
 * is refused. A small record names its fields once, and both directions use that list.
 */
#include <map>

#include <gtest/gtest.h>

#include "platform/base/JsonRecord.h"

using namespace engine;

namespace {

struct Plank {
    std::string name = "unnamed";
    Vec2 pos;
    int nails = 4;
    std::vector<std::string> links;
    std::map<std::string, bool> flags;

    // The order of these calls is the order in the text. Fields go by reference so that reading
    // can fill them.
    void Fields(auto& f) {
        f("name", name);
        f("pos", pos);
        f("nails", nails);
        f("links", links);
        f("flags", flags);
    }
};

TEST(JsonTest, ARecordIsWrittenInOrderAndReadsBackExactly) {
    const std::string text = ToJson(Plank{"H\"1", {3.9f, 0}, 2, {"a"}, {{"new", true}}});
    EXPECT_EQ(text,
              R"({"name":"H\"1","pos":{"x":3.9000000953674316,"y":0.0},"nails":2,"links":["a"],"flags":{"new":true}})");
    // 3.9f is written with the digits of its double value, so reading gives the same float. Texts
    // are compared because the record has no equality of its own.
    EXPECT_EQ(ToJson(FromJson<Plank>(text)), text);
}

TEST(JsonTest, IndentedTextKeepsItsLayout) {
    const Json value = Json::Parse(R"({"a\nb":[1,-2.5,[],{}],"c":{"d":null,"e":[true,"\u00e9"]},"f":1e300})");
    EXPECT_EQ(value.Dump(), R"({"a\nb":[1,-2.5,[],{}],"c":{"d":null,"e":[true,"é"]},"f":1e+300})");
    EXPECT_EQ(value.Dump(2), R"({
  "a\nb": [
    1,
    -2.5,
    [],
    {}
  ],
  "c": {
    "d": null,
    "e": [
      true,
      "é"
    ]
  },
  "f": 1e+300
})");
    EXPECT_EQ(Json::Array({}).Dump(4), "[]");
    EXPECT_EQ(Json(7).Dump(4), "7");
}

TEST(JsonTest, MissingNullAndUnknownKeysLeaveTheDefaults) {
    const auto plank = FromJson<Plank>(R"({"name": null, "colour": "red", "pos": {"y": 2}})");
    EXPECT_EQ(plank.name, "unnamed");
    EXPECT_EQ(plank.nails, 4);
    // A nested record keeps its defaults too: only y was given, so x stays 0.
    EXPECT_EQ(plank.pos, Vec2(0, 2));
}

TEST(JsonTest, BadTextsFailWithoutCrashing) {
    // Some of these are valid JSON that does not fit the record: an array at the top, a number in
    // quotes, 1.5 or 99999999999 for an int. The last nests 100,000 deep, which would exhaust the
    // stack of a parser that recursed without a limit.
    const std::string texts[] = {"",
                                 "{",
                                 "[]",
                                 "{} x",
                                 "\xff\xfe",
                                 R"({"nails": "4"})",
                                 R"({"nails": 1.5})",
                                 R"({"nails": 99999999999})",
                                 R"({"links": [1]})",
                                 R"({"pos": {"x": 1e999}})",
                                 R"({"a":)" + std::string(100'000, '[')};
    for (const std::string& text : texts) EXPECT_FALSE(TryFromJson<Plank>(text)) << text.substr(0, 40);
}

TEST(JsonTest, BytesThatAreNotUtf8StillGiveValidJson) {
    EXPECT_TRUE(Json::TryParse(Json("a\xff\n").Dump()));
}

}  // namespace
