/*
 * Bakes small SVG sheets held in strings and checks the sprite table and the pixels that come back
 * together. Bake wraps the given groups in an svg element and pairs them with one shared palette,
 * so a case states just its sprites. The tests cover sprites measured from their paint, sprites
 * with a data-frame, and the reasons given for faulty sheets.
 */
#include <gmock/gmock.h>

#include "tools/bake/art/BakeSheet.h"

using namespace tools;

namespace {

constexpr const char* PALETTE = R"(<svg><defs><style>.red { fill: #f00; }</style>
    <rect id="blob" width="50" height="50"/></defs></svg>)";

BakedSheet Bake(const std::string& sprites) {
    return BakeSheet("<svg>" + sprites + "</svg>", PALETTE);
}

TEST(BakeSheetTest, ASpriteIsTrimmedAroundItsPivotAndPremultiplied) {
    const auto [data, bitmap] = Bake(R"svg(
        <defs><rect id="blob" x="-30" y="-20" width="10" height="5"/></defs>
        <g id="glass" transform="translate(70 90)"><g opacity=".5"><use href="#blob" class="red"/></g></g>
        <g id="copy" transform="translate(200 90)" data-density="100"><use href="#glass"/></g>
        <g id="nothing"/>)svg");
    ASSERT_EQ(data.sprites.size(), 3u);
    // The palette has a blob of 50 by 50 too, so a width of 0.1 shows that the sheet's own one
    // wins. At 100 SVG pixels to a unit, the top at y = -20 becomes 0.2, as y points up here.
    for (const auto& sprite : {data.sprites[0], data.sprites[1]}) {
        const float rim = 2 / sprite.density;
        EXPECT_NEAR(sprite.Area().min.x, -0.3f - rim, 1e-5);
        EXPECT_NEAR(sprite.Area().max.y, 0.2f + rim, 1e-5);
        EXPECT_NEAR(sprite.Area().Width(), 0.1f + 2 * rim, 1e-5);
        EXPECT_EQ(bitmap.At(int(sprite.x) + 1, int(sprite.y) + 2), Pixel());
        // Half opacity makes the alpha 128, and the red is multiplied by it.
        EXPECT_EQ(bitmap.At(int(sprite.x) + 2, int(sprite.y) + 2), (Pixel{128, 0, 0, 128}));
    }
}

TEST(BakeSheetTest, AFramedSpriteKeepsItsExactSizeAndFillsWholeMipTexelsAroundIt) {
    const auto [data, bitmap] = Bake(R"(
        <g id="red" data-frame="0 0 7 9" data-density="130" data-slice="1 2 3 4"><rect width="7" height="9" fill="#f00"/></g>
        <g id="blue" data-frame="0 0 5 3"><rect width="5" height="3" fill="#00f"/></g>)");
    // At density 130 the width is 7 * 1.3 = 9.1 pixels. The bitmap rounds that to 9, but the area
    // must not.
    EXPECT_NEAR(data.sprites[0].Area().Width(), 0.07f, 1e-6);
    EXPECT_THAT(data.sprites[0].slice, testing::ElementsAre(1.3f, 2.6f, 3.9f, 5.2f));

    for (const auto& sprite : data.sprites) {
        const Pixel paint = sprite.id == "red" ? Pixel{255, 0, 0, 255} : Pixel{0, 0, 255, 255};
        // No remainder is negative, so the sum is 0 only if each of the four is.
        EXPECT_EQ(int(sprite.x) % 4 + int(sprite.y) % 4 + data.width % 4 + data.height % 4, 0);
        for (int y = -4; y < int(sprite.height) + 4; ++y) {
            for (int x = -4; x < int(sprite.width) + 4; ++x)
                ASSERT_EQ(bitmap.At(int(sprite.x) + x, int(sprite.y) + y), paint) << sprite.id << ' ' << x << ' ' << y;
        }
    }
}

TEST(BakeSheetTest, TellsWhatIsWrongWithASheet) {
    const std::pair<const char*, const char*> cases[] = {
        {"\n<g id='a'>", "line 2"},
        {"", "no sprites"},
        {"<g id='a'/><g id='a'/>", "\"a\" is given twice"},
        {"<g id='a'><use href='#lost'/></g>", "\"lost\""},
        {"<g id='a'><path fill='url(#lost)'/></g>", "\"lost\""},
        {"<g id='a' transform='translate(1 1) scale(2)'/>", "sprite \"a\": its only transform"},
        {"<g id='a' data-frame='0 0 5'/>", "data-frame takes 4"},
        {"<g id='a' data-frame='0 0 5 5' data-slice='3 0 3 0'/>", "data-slice"},
        {"<g id='a' data-frame='0 0 1024 5'/>", "don't fit"},
    };
    for (const auto& [sprites, reason] : cases)
        EXPECT_THAT([sprites] { Bake(sprites); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(reason)));
}

}  // namespace
