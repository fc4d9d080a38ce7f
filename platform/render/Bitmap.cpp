/*
 * Decodes PNG and JPEG bytes into premultiplied RGBA, encodes it back as PNG, and copies patches
 * between bitmaps. `Decode` multiplies the colours by alpha and `EncodePng` divides a copy by it,
 * both through `ConvertColors`, so the bitmap in memory stays premultiplied.
 */
#include "platform/render/Bitmap.h"

#include <algorithm>
#include <memory>

#include <stb_image.h>
#include <stb_image_write.h>

namespace engine {

namespace {

constexpr int MAX_SIDE = 8192;
constexpr int OPAQUE = 255;
constexpr std::string_view PNG_SIGNATURE = "\x89PNG";
constexpr std::string_view JPEG_SIGNATURE = "\xff\xd8";

/// Replaces red, green and blue of each pixel by `convert(channel, alpha)`.
void ConvertColors(Bitmap& bitmap, int (*convert)(int, int)) {
    for (std::uint8_t* pixel = bitmap.At(0, 0); pixel != bitmap.At(0, bitmap.height); pixel += Bitmap::CHANNELS) {
        // Opaque pixels are the same either way. Transparent ones become all zero, which also
        // keeps `EncodePng` from dividing by an alpha of 0.
        if (pixel[3] == OPAQUE || pixel[3] == 0) {
            if (pixel[3] == 0) std::fill_n(pixel, 3, 0);
            continue;
        }
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = std::uint8_t(convert(pixel[channel], pixel[3]));
    }
}

}  // namespace

Bitmap Bitmap::Blank(int width, int height) {
    return {width, height, std::string(std::size_t(width) * height * CHANNELS, '\0')};
}

std::optional<Bitmap> Bitmap::Decode(std::string_view file) {
    if (!file.starts_with(PNG_SIGNATURE) && !file.starts_with(JPEG_SIGNATURE)) return std::nullopt;
    const auto* bytes = reinterpret_cast<const stbi_uc*>(file.data());
    int width = 0;
    int height = 0;
    // Reads only the header, so an oversized picture is turned down before its pixels are
    // allocated.
    if (!stbi_info_from_memory(bytes, int(file.size()), &width, &height, nullptr)) return std::nullopt;
    if (std::max(width, height) > MAX_SIDE) return std::nullopt;

    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(bytes, int(file.size()), &width, &height, nullptr, CHANNELS), stbi_image_free);
    if (!decoded) return std::nullopt;
    Bitmap bitmap = Blank(width, height);
    std::copy_n(decoded.get(), bitmap.pixels.size(), bitmap.At(0, 0));
    // Adding half of 255 rounds to the nearest: 200 at alpha 128 gives 25727 / 255, which is 100.
    ConvertColors(bitmap, [](int value, int alpha) { return (value * alpha + OPAQUE / 2) / OPAQUE; });
    return bitmap;
}

std::string Bitmap::EncodePng() const {
    Bitmap straight = *this;
    // 100 at alpha 128 comes back as 199. A colour brighter than its alpha is capped at 255.
    ConvertColors(straight, [](int value, int alpha) { return std::min(value * OPAQUE / alpha, OPAQUE); });
    std::string file;
    const auto append = [](void* target, void* bytes, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(bytes), std::size_t(size));
    };
    stbi_write_png_to_func(append, &file, width, height, CHANNELS, straight.At(0, 0), width * CHANNELS);
    return file;
}

void Bitmap::Paste(int x, int y, const Bitmap& patch) {
    // Row by row, since the two widths may differ.
    for (int row = 0; row < patch.height; ++row) std::copy_n(patch.At(0, row), patch.width * CHANNELS, At(x, y + row));
}

}  // namespace engine
