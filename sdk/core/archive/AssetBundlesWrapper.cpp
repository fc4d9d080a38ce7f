/*
 * Turns a bundle's name into a path among the application's assets and loads it, either blocking
 * or as a coroutine. The LoadAssetBundle pair picks the folder by platform and hands on to the
 * GetAssetBundle pair, which takes the folder from the caller. On an unsupported platform the
 * first pair gives null without trying a load.
 */
#include "sdk/core/archive/AssetBundlesWrapper.h"

#include "platform/base/Application.h"

namespace ombrelo {

using namespace engine;

namespace {

constexpr float POLL_SECONDS = 0.1f;

const char* PlatformFolder() {
    if (Application::IS_EDITOR) return "Editor";
    if (Application::PLATFORM == "Android") return "CustomPlatform";
    if (Application::PLATFORM == "iOS") return "iOS";
    Log::Info("Platform not supported: {}", Application::PLATFORM);
    return nullptr;
}

// For "iOS" and "ui" the path is AssetBundles/iOS/ui below the assets.
std::string PathOf(const std::string& folder, const std::string& name) {
    return Application::AssetPath(fmt::format("AssetBundles/{}/{}", folder, name));
}

}  // namespace

AssetBundlesWrapper::Bundle AssetBundlesWrapper::LoadAssetBundleSync(const std::string& name) {
    const char* folder = PlatformFolder();
    return folder ? GetAssetBundleSync(folder, name) : nullptr;
}

Async<AssetBundlesWrapper::Bundle> AssetBundlesWrapper::LoadAssetBundle(std::string name) {
    const char* folder = PlatformFolder();
    if (!folder) co_return nullptr;
    co_return co_await GetAssetBundle(folder, name);
}

AssetBundlesWrapper::Bundle AssetBundlesWrapper::GetAssetBundleSync(const std::string& folder,
                                                                    const std::string& name) {
    return AssetBundle::LoadFromFile(PathOf(folder, name));
}

// Both strings are taken by value, since a coroutine can outlive its caller's arguments.
Async<AssetBundlesWrapper::Bundle> AssetBundlesWrapper::GetAssetBundle(std::string folder, std::string name) {
    const Future<Bundle> load = AssetBundle::LoadFromFileAsync(PathOf(folder, name));
    while (!load.IsDone()) co_await RealSeconds(POLL_SECONDS);
    co_return load.Get();
}

}  // namespace ombrelo
