/*
 * Answers requests for pictures from disk or, failing that, from the network, with routines that
 * run over several frames. A request becomes a Read if its file exists, else a Download, which
 * decodes the answer, hands it to the caller and has it written as PNG. Both list their address in
 * loading_images while they work, and wait first if it is already there. File work of these
 * routines goes through one queue, whose order keeps reads behind earlier writes.
 */
#include "sdk/club/catalogue/SubscriptionImageLoader.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "platform/base/Application.h"
#include "platform/base/Log.h"
#include "platform/base/ReadFile.h"
#include "platform/crypto/Digest.h"
#include "platform/net/WebRequest.h"
#include "platform/render/Bitmap.h"
#include "platform/scene/Object.h"
#include "platform/storage/Files.h"

namespace ombrelo {

using namespace engine;

namespace {

/// One file at a time, in the order asked: a read that was asked after a write finds the whole file.
Workers& FileQueue() {
    static Workers s_queue(1);
    return s_queue;
}

/// Two bytes for each UTF-16 code unit, low byte first, without a byte-order mark.
std::string Utf16LittleEndian(std::string_view text) {
    std::string bytes;
    const auto put = [&](std::uint32_t unit) {
        bytes.push_back(char(unit & 0xff));
        bytes.push_back(char(unit >> 8));
    };
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = std::uint8_t(text[i]);
        // The lead byte's high bits give the length of the UTF-8 sequence, and the mask below
        // strips them. C3 A9 has length 2: C3 & 1F = 3, then 3 << 6 | 29 = E9, put as E9 00. A
        // stray byte passes as a unit of its own.
        const int length = lead < 0x80 ? 1 : lead >> 5 == 6 ? 2 : lead >> 4 == 14 ? 3 : lead >> 3 == 30 ? 4 : 1;
        std::uint32_t point = length == 1 ? lead : lead & (0x7f >> length);
        for (int k = 1; k < length && i + k < text.size(); ++k) point = point << 6 | (std::uint8_t(text[i + k]) & 0x3f);
        i += length;
        if (point < 0x10000) {
            put(point);
        } else {
            // Beyond 16 bits a point becomes a surrogate pair: 1F600 leaves F600, whose upper part
            // 3D gives D83D and whose lower ten bits, 200, give DE00.
            point -= 0x10000;
            put(0xd800 + (point >> 10));
            put(0xdc00 + (point & 0x3ff));
        }
    }
    return bytes;
}

std::int64_t ReadInt64(const std::string& bytes, std::size_t offset) {
    std::uint64_t value = 0;
    // The lowest byte comes first in the text, so the loop starts at the last. Eight bytes must
    // follow `offset`; nothing checks it here.
    for (int k = 7; k >= 0; --k) value = value << 8 | std::uint8_t(bytes[offset + k]);
    return std::int64_t(value);
}

TexturePtr Upload(Bitmap bitmap) {
    TexturePtr texture = Texture::FromBitmap(std::move(bitmap), false);
    texture->Upload();
    return texture;
}

}  // namespace

SubscriptionImageLoader& SubscriptionImageLoader::Instance() {
    // Add must run OnCreate before it returns, since that is where `instance` is set.
    if (!instance) Object::Create("SubscriptionImageLoader").Add<SubscriptionImageLoader>();
    return *instance;
}

void SubscriptionImageLoader::OnCreate() {
    if (instance && instance.Get() != this) return GetObject().Destroy();
    instance = this;
    GetObject().KeepAcrossScenes();
}

void SubscriptionImageLoader::GetTextureAsync(const std::string& url, Callback callback, const std::string& folder,
                                              bool forceUpdate) {
    if (!callback) return;
    if (url.empty()) return callback(nullptr);
    SubscriptionImageLoader& loader = Instance();
    const std::string path = GetFilePath(url, folder);
    loader.StartRoutine(forceUpdate || !FileExists(path) ? loader.Download(url, path, std::move(callback))
                                                         : loader.Read(url, path, std::move(callback)));
}

void SubscriptionImageLoader::PreloadTexture(const std::string& url, const std::string& folder) {
    SubscriptionImageLoader& loader = Instance();
    const std::string path = GetFilePath(url, folder);
    // A download under way will leave the file anyway, so there is nothing to wait for.
    if (url.empty() || loader.IsLoading(url) || FileExists(path)) return;
    loader.StartRoutine(loader.Download(url, path, [](const TexturePtr&) {}));
}

TexturePtr SubscriptionImageLoader::GetCachedImage(const std::string& url, const std::string& folder) {
    // Reads past the queue, so it does not wait for a write that is still pending; a missing or
    // undecodable file gives null.
    const auto file = ReadFile(GetFilePath(url, folder));
    auto bitmap = file ? Bitmap::Decode(*file) : std::nullopt;
    return bitmap ? Upload(std::move(*bitmap)) : nullptr;
}

bool SubscriptionImageLoader::CachedTextureExists(const std::string& url, const std::string& folder) {
    return FileExists(GetFilePath(url, folder));
}

std::string SubscriptionImageLoader::GetFilePath(const std::string& url, const std::string& folder) {
    return Application::DataPath(folder) + '/' + GetFileName(url);
}

std::string SubscriptionImageLoader::GetFileName(const std::string& url) {
    if (url.empty()) return "0.png";
    const std::string digest = Sha256(Utf16LittleEndian(url));
    // Three of the digest's four 8-byte words are combined; the signed result may put a minus
    // before the name. Changing the words, their byte order or the text encoding would rename
    // every file, and pictures already on disk would no longer be found.
    return std::to_string(ReadInt64(digest, 0) ^ ReadInt64(digest, 8) ^ ReadInt64(digest, 24)) + ".png";
}

Routine SubscriptionImageLoader::Download(std::string url, std::string path, Callback callback) {
    while (IsLoading(url)) co_await NextFrame();
    co_await NextFrame();  // so two requests of one frame both get here, and both download
    // The file may have come while this request waited. The address is not listed yet at this
    // point; if it were, Read would wait for it without end.
    if (FileExists(path)) {
        StartRoutine(Read(std::move(url), std::move(path), std::move(callback)));
        co_return;
    }

    loading_images.push_back(url);
    const WebResponse response = co_await WebRequest::Get(url).Completion();
    TexturePtr image;
    if (!response.Succeeded()) {
        Log::Warning("The picture {} cannot be downloaded: {}", url, response.error);
    } else if (auto bitmap = Bitmap::Decode(response.body)) {
        // The worker gets a copy of the bitmap, because the original is moved into the texture
        // below while the file may still be being written.
        const Future<bool> kept = FileQueue().Run([path, bitmap = *bitmap] {
            const std::string folder = std::filesystem::path(path).parent_path();
            // Both calls return something that tests true on failure, so the second runs only if
            // the first succeeded.
            if (!CreateFolder(folder) && !ReplaceFile(path, bitmap.EncodePng())) return true;
            Log::Warning("The picture cannot be kept in {}", folder);
            return false;
        });
        image = Upload(std::move(*bitmap));
        if (callback) callback(image);
        // Until its file is there, a later request waits for this one and then reads the file instead of downloading.
        co_await kept;
        Finished(url);
        co_return;
    } else {
        Log::Warning("What {} sent is no picture", url);
    }
    if (callback) callback(image);
    Finished(url);
}

Routine SubscriptionImageLoader::Read(std::string url, std::string path, Callback callback) {
    // A read that is under way answers only its own caller, so a second request waits for it and reads after it.
    while (IsLoading(url)) co_await NextFrame();
    loading_images.push_back(url);
    const Future<std::optional<std::string>> reading = FileQueue().Run([path] { return ReadFile(path); });
    const std::optional<std::string> file = co_await reading;

    TexturePtr image;
    if (auto bitmap = file ? Bitmap::Decode(*file) : std::nullopt) {
        image = Upload(std::move(*bitmap));
    } else if (file) {
        // A damaged file would stand for the picture for ever: without it, the next request downloads it again.
        Log::Warning("Could not read texture: {} is no picture, and is dropped", path);
        FileQueue().Queue([path] { (void)DeleteFile(path); });
    }
    // The address is released before the callback runs, so a request made from inside it need not
    // wait for this read.
    Finished(url);
    if (callback) callback(image);
}

bool SubscriptionImageLoader::IsLoading(const std::string& url) const {
    return std::ranges::find(loading_images, url) != loading_images.end();
}

void SubscriptionImageLoader::Finished(const std::string& url) {
    if (const auto found = std::ranges::find(loading_images, url); found != loading_images.end()) {
        // Removes one entry only. If two downloads of an address run together, it stands twice,
        // and later requests go on waiting until both have finished.
        loading_images.erase(found);
    }
}

}  // namespace ombrelo
