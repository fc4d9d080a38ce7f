/*
 * Finds the decoding module beside the program, loads it once and hands file bytes to its one
 * function.
 */
#include "platform/video/VideoModule.h"

#include <filesystem>
#include <stdexcept>

#include <dlfcn.h>

namespace engine {

namespace {

OpenVideoFunction* LoadModule() {
    // The path starts two levels above the program: for `/opt/app/bin/run` it is `/opt/app`.
    const auto file = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / VIDEO_MODULE;
    void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    void* function = library ? dlsym(library, OPEN_VIDEO_SYMBOL) : nullptr;
    if (!function) throw std::runtime_error(dlerror());
    return reinterpret_cast<OpenVideoFunction*>(function);
}

}  // namespace

std::shared_ptr<VideoDecoder> OpenVideoFile(std::string file) {
    // If loading throws, the static stays uninitialised and the next call tries again.
    static OpenVideoFunction* const s_open = LoadModule();
    std::shared_ptr<VideoDecoder> decoder;
    s_open(std::move(file), decoder);
    return decoder;
}

}  // namespace engine
