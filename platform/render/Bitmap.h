/// Pixels in memory, and the picture files that they come from and go to. Any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Bitmap {
    static constexpr int CHANNELS = 4;

    int width = 0;
    int height = 0;
    std::string pixels;  // premultiplied RGBA, top row first

    /// Transparent all over.
    static Bitmap Blank(int width, int height);

    /// From a PNG or JPEG file's bytes; nothing if they are neither, are damaged, or claim an absurd size.
    static std::optional<Bitmap> Decode(std::string_view file);

    std::string EncodePng() const;

    std::uint8_t* At(int x, int y) { return reinterpret_cast<std::uint8_t*>(pixels.data()) + Offset(x, y); }
    const std::uint8_t* At(int x, int y) const {
        return reinterpret_cast<const std::uint8_t*>(pixels.data()) + Offset(x, y);
    }

    /// Overwrites the pixels from (x, y) on with `patch`, which must fit.
    void Paste(int x, int y, const Bitmap& patch);

private:
    std::size_t Offset(int x, int y) const { return (std::size_t(y) * width + x) * CHANNELS; }
};

}  // namespace engine
