/*
 * Holds a picture's pixels until a device takes them, then keeps only its size and the device's
 * handle. A handle of 0 means that it is not on the device, and uploading, updating and removing
 * all turn on that. A deferred texture runs its loader at each upload, which is why it alone can
 * be released and come back.
 */
#include "platform/render/Texture.h"

namespace engine {

namespace {

std::size_t s_bytesOnDevice = 0;

}  // namespace

TexturePtr Texture::FromBitmap(Bitmap bitmap, bool mipmaps) {
    return TexturePtr(new Texture(std::move(bitmap), mipmaps));
}

TexturePtr Texture::FromBytes(std::string_view file) {
    std::optional<Bitmap> bitmap = Bitmap::Decode(file);
    return bitmap ? FromBitmap(std::move(*bitmap)) : nullptr;
}

TexturePtr Texture::Deferred(int width, int height, std::function<Bitmap()> load) {
    TexturePtr texture = FromBitmap({width, height, {}});
    texture->m_load = std::move(load);
    return texture;
}

const TexturePtr& Texture::White() {
    static const TexturePtr white = FromBitmap({1, 1, std::string(Bitmap::CHANNELS, '\xff')}, false);
    return white;
}

std::size_t Texture::BytesOnDevice() {
    return s_bytesOnDevice;
}

Texture::~Texture() {
    RemoveFromDevice();
}

void Texture::Release() {
    if (m_load) RemoveFromDevice();
}

void Texture::RemoveFromDevice() {
    if (m_handle == 0) return;
    s_bytesOnDevice -= Bytes();
    if (GraphicsDevice* device = GraphicsDevice::Current()) device->DestroyTexture(m_handle);
    m_handle = 0;
}

void Texture::Update(int x, int y, const Bitmap& patch) {
    if (m_handle == 0) {
        m_bitmap.Paste(x, y, patch);
    } else if (GraphicsDevice* device = GraphicsDevice::Current()) {
        device->UpdateTexture(m_handle, x, y, patch);
    }
}

GraphicsDevice::TextureHandle Texture::Upload() {
    GraphicsDevice* device = GraphicsDevice::Current();
    if (m_handle != 0 || !device) return m_handle;
    if (m_load) m_bitmap = m_load();
    m_handle = device->CreateTexture(m_bitmap, m_mipmaps);
    // Swapping with an empty string gives the memory back, which `clear` need not do.
    std::string().swap(m_bitmap.pixels);
    s_bytesOnDevice += Bytes();
    return m_handle;
}

std::size_t Texture::Bytes() const {
    const std::size_t base = std::size_t(Width()) * Height() * Bitmap::CHANNELS;
    // The two smaller levels add a quarter and a sixteenth: 64 by 64 pixels take 16384 + 4096 +
    // 1024 = 21504 bytes.
    return m_mipmaps ? base + base / 4 + base / 16 : base;
}

}  // namespace engine
