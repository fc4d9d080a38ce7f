/// An open OpenAL device with its context, which is current for as long as this lives.
#pragma once

#include <memory>
#include <vector>

#include <AL/alc.h>

namespace engine {

class OpenAlDevice {
public:
    /// Null when the machine has none.
    static std::unique_ptr<OpenAlDevice> OpenSpeakers();
    static std::unique_ptr<OpenAlDevice> OpenLoopback();

    OpenAlDevice(const OpenAlDevice&) = delete;
    OpenAlDevice& operator=(const OpenAlDevice&) = delete;
    ~OpenAlDevice();

    /// Frames a second of a loopback.
    static constexpr int LOOPBACK_RATE = 44100;

    /// Interleaved stereo; empty unless this is a loopback.
    std::vector<float> Render(std::size_t frames);

private:
    OpenAlDevice(ALCdevice* device, ALCcontext* context) : m_device(device), m_context(context) {}
    static std::unique_ptr<OpenAlDevice> Adopt(ALCdevice* device, std::vector<ALCint> attributes);

    ALCdevice* m_device;
    ALCcontext* m_context;
};

}  // namespace engine
