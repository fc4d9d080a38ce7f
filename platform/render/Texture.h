/// A picture on the graphics device. It goes there when it is first drawn and is freed with its last user.
#pragma once

#include <functional>
#include <memory>

#include "platform/render/GraphicsDevice.h"

namespace engine {

using TexturePtr = std::shared_ptr<Texture>;

class Texture {
public:
    /// Mipmaps keep a picture smooth that is drawn smaller than it is; a texture that is updated has none.
    static TexturePtr FromBitmap(Bitmap bitmap, bool mipmaps = true);

    /// From a PNG or JPEG file's bytes; null if they are no picture.
    static TexturePtr FromBytes(std::string_view file);

    /// `load` is called when the pixels are first needed.
    static TexturePtr Deferred(int width, int height, std::function<Bitmap()> load);

    /// One white pixel, for plain colour.
    static const TexturePtr& White();

    /// The memory that all textures now take on the device.
    static std::size_t BytesOnDevice();

    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    int Width() const { return m_bitmap.width; }
    int Height() const { return m_bitmap.height; }

    /// Overwrites the pixels from (x, y), counted from the top left.
    void Update(int x, int y, const Bitmap& patch);

    /// Sends it to the device if that exists and has not got it yet. 0 while there is no device.
    GraphicsDevice::TextureHandle Upload();

    /// Takes a deferred texture off the device until it is needed again. Any other stays.
    void Release();

private:
    Texture(Bitmap bitmap, bool mipmaps) : m_bitmap(std::move(bitmap)), m_mipmaps(mipmaps) {}

    std::size_t Bytes() const;
    void RemoveFromDevice();

    Bitmap m_bitmap;  // keeps only its size once it is on the device
    std::function<Bitmap()> m_load;
    bool m_mipmaps;
    GraphicsDevice::TextureHandle m_handle = 0;
};

}  // namespace engine
