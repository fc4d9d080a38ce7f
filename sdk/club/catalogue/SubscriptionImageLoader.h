/// Gives the catalogue its pictures by address. Each is downloaded once, kept on disk as PNG under a name made from
/// its address, and read from there ever after, also after a restart. Main thread only; the files are read and
/// written by a queue of their own.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/render/Texture.h"
#include "platform/scene/Routine.h"

namespace ombrelo {

class SubscriptionImageLoader : public engine::Component {
public:
    /// Gets a picture, or null when there is none to be had.
    using Callback = std::function<void(engine::TexturePtr)>;

    /// The one that stays across scenes; made on first use if no scene brings one.
    static inline engine::Ref<SubscriptionImageLoader> instance;

    /// The addresses being downloaded or read now; one address may stand twice.
    std::vector<std::string> loading_images;

    /// Answers each call exactly once, unless `callback` is empty. An empty address is answered at once.
    static void GetTextureAsync(const std::string& url, Callback callback, const std::string& folder,
                                bool forceUpdate = false);

    /// Puts the file on disk and keeps nothing in memory.
    static void PreloadTexture(const std::string& url, const std::string& folder);

    /// Reads and decodes on the calling thread.
    static engine::TexturePtr GetCachedImage(const std::string& url, const std::string& folder);
    static bool CachedTextureExists(const std::string& url, const std::string& folder);

    static std::string GetFilePath(const std::string& url, const std::string& folder);

    /// From a digest of the address, so that no address can lead out of the folder.
    static std::string GetFileName(const std::string& url);

private:
    static SubscriptionImageLoader& Instance();

    void OnCreate() override;

    engine::Routine Download(std::string url, std::string path, Callback callback);
    engine::Routine Read(std::string url, std::string path, Callback callback);

    bool IsLoading(const std::string& url) const;
    void Finished(const std::string& url);
};

}  // namespace ombrelo
