/*
 * Composes the sample catalogue's pictures and two short films from furniture icons laid over
 * painted backgrounds. `Icons` rasterizes each icon on first request and keeps it, `Landscape` and
 * the fill functions paint what lies behind, and `Place` lays the icons on top. Bitmaps hold
 * premultiplied colour throughout, which `Blend`, `Place` and `RoundCorners` all rely on.
 * `BakeCatalogue` writes the games' pictures first and then the films, sharing one `Icons` among
 * them.
 */
#include "tools/bake/catalogue/Catalogue.h"

#include <cmath>
#include <map>
#include <stdexcept>

#include "platform/render/Bitmap.h"
#include "tools/bake/art/Rasterizer.h"
#include "tools/bake/common/Baking.h"
#include "tools/bake/film/Film.h"
#include "tools/services/club/SampleCatalogue.h"

namespace tools {

namespace {

using engine::Bitmap;

// Channels run from 0 to 1 and are not premultiplied: `Blend` multiplies them by alpha when it
// writes a pixel.
struct Rgba {
    float r, g, b, a = 1;
};

constexpr int ICON_SIDE = 256;
constexpr int MAIN_WIDTH = 960, MAIN_HEIGHT = 540;
constexpr int THUMB_WIDTH = 480, THUMB_HEIGHT = 270;
constexpr int PROMO_WIDTH = 1000, PROMO_HEIGHT = 400;
constexpr int FILM_WIDTH = 480, FILM_HEIGHT = 270;
constexpr int FILM_RATE = 24;
constexpr int FILM_SECONDS = 4;
constexpr std::uint32_t SKY = 0x79cdf2, LEAF = 0x9bdc5a, CREAM = 0xfffaf0, WOOD = 0xf3c17d;

// Takes 0xRRGGBB and leaves alpha at 1. The red of 0x79cdf2 is 0x79, which is 121 / 255 or about
// 0.47.
Rgba FromHex(std::uint32_t hex) {
    return {float(hex >> 16 & 0xff) / 255, float(hex >> 8 & 0xff) / 255, float(hex & 0xff) / 255};
}

Rgba Mix(Rgba a, Rgba b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

/// Lays `colour`, with `coverage` of it, over the pixel.
void Blend(Bitmap& bitmap, int x, int y, Rgba colour, float coverage) {
    if (x < 0 || y < 0 || x >= bitmap.width || y >= bitmap.height || coverage <= 0) return;
    std::uint8_t* pixel = bitmap.At(x, y);
    // The result is premultiplied "over". White at half coverage on opaque black gives 127.5,
    // rounded to 128, in each colour, while alpha stays 127.5 + 127.5 = 255.
    const float a = std::min(coverage, 1.0f) * colour.a;
    const float source[4] = {colour.r * a, colour.g * a, colour.b * a, a};
    for (int c = 0; c < 4; ++c) pixel[c] = std::uint8_t(std::lround(source[c] * 255 + pixel[c] * (1 - a)));
}

void FillGradient(Bitmap& bitmap, Rgba top, Rgba bottom) {
    for (int y = 0; y < bitmap.height; ++y) {
        // The first row is exactly `top` and the last exactly `bottom`. The `max` keeps a bitmap
        // of one row from dividing by zero.
        const Rgba row = Mix(top, bottom, float(y) / float(std::max(bitmap.height - 1, 1)));
        for (int x = 0; x < bitmap.width; ++x) Blend(bitmap, x, y, row, 1);
    }
}

/// A soft-edged ellipse.
void FillEllipse(Bitmap& bitmap, float cx, float cy, float rx, float ry, Rgba colour) {
    // The box is a pixel wider on each side to take in the soft edge. `Blend` drops what falls
    // outside the bitmap, so an ellipse may hang over its border.
    for (int y = int(cy - ry) - 1; y <= int(cy + ry) + 1; ++y) {
        for (int x = int(cx - rx) - 1; x <= int(cx + rx) + 1; ++x) {
            const float dx = (float(x) + 0.5f - cx) / rx, dy = (float(y) + 0.5f - cy) / ry;
            // Roughly the distance in pixels from the pixel's middle to the outline, positive
            // inside; it is exact for a circle. On the outline itself the coverage comes to 0.5,
            // and it reaches 0 or 1 half a pixel to either side.
            const float edge = (1 - std::sqrt(dx * dx + dy * dy)) * std::min(rx, ry);
            Blend(bitmap, x, y, colour, std::clamp(edge + 0.5f, 0.0f, 1.0f));
        }
    }
}

/// Clears what lies outside a rectangle with round corners, so the picture needs no mask.
void RoundCorners(Bitmap& bitmap, float radius) {
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const float px = float(x) + 0.5f, py = float(y) + 0.5f;
            // `qx` and `qy` tell how far the pixel reaches past the straight part of the sides,
            // and are 0 between the corners. With a radius of 48, the outermost pixel halfway
            // along a side has 47.5 and 0, so it is kept whole, while the one in the corner is
            // 67.2 away and is cleared.
            const float qx = std::max({radius - px, px - (float(bitmap.width) - radius), 0.0f});
            const float qy = std::max({radius - py, py - (float(bitmap.height) - radius), 0.0f});
            const float keep = std::clamp(radius - std::sqrt(qx * qx + qy * qy) + 0.5f, 0.0f, 1.0f);
            std::uint8_t* pixel = bitmap.At(x, y);
            // Colour is scaled along with alpha, or the pixel would no longer be premultiplied.
            for (int c = 0; c < 4; ++c) pixel[c] = std::uint8_t(std::lround(pixel[c] * keep));
        }
    }
}

/// The furniture's icons, drawn once at each size that is asked for.
class Icons {
public:
    Icons(std::filesystem::path art, std::string palette) : m_art(std::move(art)), m_palette(std::move(palette)) {}

    // The reference holds as long as this object does, because a `std::map` doesn't move its
    // entries when others are added. `MakeFilm` keeps pointers on the strength of that. A width of
    // 0 marks an entry that has only just been made.
    const Bitmap& Get(const std::string& furniture, int side) {
        auto& drawn = m_drawn[{furniture, side}];
        if (drawn.width == 0) drawn = Draw(furniture, side);
        return drawn;
    }

private:
    Bitmap Draw(const std::string& furniture, int side) {
        const std::filesystem::path sheet = m_art / "furniture" / (furniture + ".svg");
        SvgSprite icon;
        Concerning(sheet, [&] {
            for (SvgSprite& sprite : ReadSheet(ReadSource(sheet), m_palette)) {
                if (sprite.id == "icon") icon = sprite;
            }
            // The id is still empty if no sprite in the sheet was called "icon". Thrown inside
            // `Concerning`, the message gets the sheet's path in front.
            if (icon.id.empty()) throw std::runtime_error("it has no icon");
        });
        // Drawn at its own scale first, only to learn its size, and then again so that the longer
        // side comes to about `side`. If the first is 400 by 300 and `side` is 200, the scale is
        // halved. Drawing anew keeps edges sharper than resizing the pixels would.
        const Raster first = Rasterize(icon);
        icon.scale *= double(side) / std::max(first.bitmap.width, first.bitmap.height);
        const Raster raster = Rasterize(icon);
        Bitmap bitmap = Bitmap::Blank(raster.bitmap.width, raster.bitmap.height);
        for (int y = 0; y < bitmap.height; ++y) {
            for (int x = 0; x < bitmap.width; ++x) {
                const Pixel p = raster.bitmap.At(x, y);
                std::uint8_t* out = bitmap.At(x, y);
                out[0] = p.r, out[1] = p.g, out[2] = p.b, out[3] = p.a;
            }
        }
        return bitmap;
    }

    std::filesystem::path m_art;
    std::string m_palette;
    std::map<std::pair<std::string, int>, Bitmap> m_drawn;
};

/// Lays a premultiplied picture with its middle at (cx, cy).
void Place(Bitmap& bitmap, const Bitmap& picture, float cx, float cy) {
    // A picture 200 wide with its middle at 128 starts at 28.
    const int left = int(std::lround(cx - float(picture.width) / 2));
    const int top = int(std::lround(cy - float(picture.height) / 2));
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const int tx = left + x, ty = top + y;
            if (tx < 0 || ty < 0 || tx >= bitmap.width || ty >= bitmap.height) continue;
            const std::uint8_t* source = picture.At(x, y);
            std::uint8_t* target = bitmap.At(tx, ty);
            // The source is premultiplied already, so only the target is weighted, by what the
            // source's alpha leaves uncovered.
            const float keep = 1 - float(source[3]) / 255;
            for (int c = 0; c < 4; ++c) target[c] = std::uint8_t(std::lround(source[c] + target[c] * keep));
        }
    }
}

/// A sky in the game's colour over soft hills.
Bitmap Landscape(int width, int height, const SampleGame& game) {
    Bitmap bitmap = Bitmap::Blank(width, height);
    FillGradient(bitmap, Mix(FromHex(SKY), FromHex(game.light), 0.5f), FromHex(game.light));
    const float w = float(width), h = float(height);
    // The hills' middles lie below the bottom edge, so only their tops show: at a height of 540
    // this one is centred at 567 and rises 173, to about 394.
    FillEllipse(bitmap, w * 0.2f, h * 1.05f, w * 0.45f, h * 0.32f, Mix(FromHex(LEAF), FromHex(CREAM), 0.35f));
    FillEllipse(bitmap, w * 0.85f, h * 1.1f, w * 0.5f, h * 0.36f, FromHex(LEAF));
    // Both radii come from the height, which keeps this a circle at any proportion of width to
    // height.
    FillEllipse(bitmap, w * 0.8f, h * 0.2f, h * 0.09f, h * 0.09f, {1, 1, 1, 0.8f});
    return bitmap;
}

// Takes the bitmap by value, since rounding changes it. A radius of 0 leaves the corners square.
void Write(const std::filesystem::path& out, const std::string& name, Bitmap bitmap, float radius) {
    if (radius > 0) RoundCorners(bitmap, radius);
    WriteBaked(out / name, bitmap.EncodePng());
}

// A game that is coming soon gets a promo picture and nothing else. Any other gets an icon and a
// main picture, then a special card or a thumb, never both. Later calls of `Place` cover earlier
// ones where they overlap.
void BakeGame(Icons& icons, const SampleGame& game, std::size_t index, const std::filesystem::path& out) {
    if (game.comingSoon) {
        Bitmap promo = Landscape(PROMO_WIDTH, PROMO_HEIGHT, game);
        Place(promo, icons.Get(game.companions[0], 170), 200, 250);
        Place(promo, icons.Get(game.subject, 300), 500, 210);
        Place(promo, icons.Get(game.companions[1], 170), 800, 250);
        Write(out, SampleFile("promo", index), std::move(promo), 0);
        return;
    }

    Bitmap icon = Bitmap::Blank(ICON_SIDE, ICON_SIDE);
    FillGradient(icon, FromHex(CREAM), Mix(FromHex(game.light), FromHex(game.dark), 0.15f));
    Place(icon, icons.Get(game.subject, 200), ICON_SIDE / 2.0f, ICON_SIDE / 2.0f);
    Write(out, SampleFile("icon", index), std::move(icon), 48);

    Bitmap main = Landscape(MAIN_WIDTH, MAIN_HEIGHT, game);
    Place(main, icons.Get(game.companions[0], 190), 180, 360);
    Place(main, icons.Get(game.subject, 340), 480, 290);
    Place(main, icons.Get(game.companions[1], 190), 790, 360);
    Write(out, SampleFile("main", index), std::move(main), 0);

    if (game.special) {
        // Something to print and keep: a card of warm paper with the game's things on it.
        Bitmap card = Bitmap::Blank(MAIN_WIDTH, MAIN_HEIGHT);
        FillGradient(card, FromHex(CREAM), Mix(FromHex(CREAM), FromHex(WOOD), 0.45f));
        // Seven dots 120 apart, from 120 to 840, leave equal margins on a card 960 wide.
        for (int k = 0; k < 7; ++k)
            FillEllipse(card, 120.0f + 120 * float(k), 70, 26, 26, Mix(FromHex(game.light), FromHex(WOOD), 0.3f));
        Place(card, icons.Get(game.companions[0], 170), 200, 330);
        Place(card, icons.Get(game.subject, 300), 480, 310);
        Place(card, icons.Get(game.companions[1], 170), 760, 330);
        Write(out, SampleFile("special", index), std::move(card), 36);
        return;
    }
    Bitmap side = Landscape(THUMB_WIDTH, THUMB_HEIGHT, game);
    Place(side, icons.Get(game.subject, 200), THUMB_WIDTH / 2.0f, THUMB_HEIGHT / 2.0f);
    Write(out, SampleFile("thumb", index), std::move(side), 0);
}

/// The pictures bounce across a sky while a few soft notes sound.
Film MakeFilm(Icons& icons, const std::array<const char*, 3>& cast, std::uint32_t tint, float pitch) {
    Film film{
        .width = FILM_WIDTH, .height = FILM_HEIGHT, .frameRate = FILM_RATE, .frameCount = FILM_RATE * FILM_SECONDS};
    SampleGame look{};
    look.light = tint;
    const Bitmap backdrop = Landscape(FILM_WIDTH, FILM_HEIGHT, look);
    std::vector<const Bitmap*> actors;
    // These point into `icons`, so the film must be drawn while it still exists.
    for (const char* furniture : cast) actors.push_back(&icons.Get(furniture, 110));
    // `backdrop` and `actors` are captured by copy because `draw` is called after this function
    // has returned.
    film.draw = [&, backdrop, actors](int frame) {
        Bitmap picture = backdrop;
        const float t = float(frame) / FILM_RATE;
        for (std::size_t k = 0; k < actors.size(); ++k) {
            const float phase = t * 2.2f + float(k) * 2.1f;
            // Positions wrap at 600 and are shifted by 60, so an actor would vanish and reappear
            // beyond the edges: 60 is more than half of its 110 pixels. In four seconds the third
            // gets from 260 to just under 500, so none wraps yet.
            const float x = std::fmod(float(k) * 160 + t * 60, FILM_WIDTH + 120.0f) - 60;
            // The absolute sine makes a bounce, with sharp turns at 190 and smooth ones 70 higher,
            // at 120. The phase differs by actor so that they don't jump together.
            const float y = 190 - std::abs(std::sin(phase)) * 70;
            Place(picture, *actors[k], x, y);
        }
        return picture;
    };
    constexpr float NOTES[] = {1, 1.25f, 1.5f, 2};
    for (int i = 0; i < film.sampleRate * FILM_SECONDS; ++i) {
        const float t = float(i) / float(film.sampleRate);
        // The note changes every half second, so the four take two seconds and are heard twice in
        // the film.
        const int note = int(t * 2) % 4;
        const float since = std::fmod(t, 0.5f);
        // Rises from silence in 1/40 s, which avoids a click at the start of a note, then dies
        // away to about 0.08 by its end.
        const float envelope = std::min(since * 40, 1.0f) * std::exp(-since * 5);
        // `pitch` multiplies a base of 261.6 Hz, so 1.5 starts the tune at 392.4 Hz. The factor of
        // 0.25 keeps samples well within -1 to 1.
        film.sound.push_back(0.25f * envelope * std::sin(6.2831853f * 261.6f * pitch * NOTES[note] * t));
    }
    return film;
}

}  // namespace

void BakeCatalogue(const std::filesystem::path& art, const std::filesystem::path& palette,
                   const std::filesystem::path& out) {
    Icons icons(art, ReadSource(palette));
    for (std::size_t index = 0; index < SAMPLE_GAMES.size(); ++index) BakeGame(icons, SAMPLE_GAMES[index], index, out);

    // Written through a scratch name, so that a half-made film is never taken for a whole one.
    const auto film = [&](const char* name, const Film& made) {
        // The prefix goes in front so that the extension survives, as `WriteFilm` chooses the
        // container by it. Scratch and final name share a folder, which lets the rename replace
        // the file without copying.
        const std::filesystem::path scratch = out / (std::string("part-") + name);
        WriteFilm(scratch, made);
        // Reached only if `WriteFilm` didn't throw; after a failure an earlier film under the
        // final name is still there.
        std::filesystem::rename(scratch, out / name);
    };
    film(SAMPLE_CLUB_VIDEO, MakeFilm(icons, {"Slide", "Dino", "Telescope"}, 0xeee7fb, 1));
    film(SAMPLE_GAME_VIDEO, MakeFilm(icons, {"Baloons", "Drums", "OneWheel"}, 0xdff4ec, 1.5f));
}

}  // namespace tools
