#define AL_ALEXT_PROTOTYPES
#include "platform/audio/openal/OpenAlDevice.h"

#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

namespace engine {
namespace {

constexpr ALCint LOOPBACK_CHANNELS = 2;

/// Shuts the error stream while it lives. The drivers that OpenAL tries write there, unasked, when they find no sound
/// card, which to us is no error.
class Hush {
public:
    Hush() : m_saved(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
        const int nowhere = m_saved < 0 ? -1 : open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (nowhere < 0) return;
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    Hush(const Hush&) = delete;
    Hush& operator=(const Hush&) = delete;
    ~Hush() {
        if (m_saved < 0) return;
        dup2(m_saved, STDERR_FILENO);
        close(m_saved);
    }

private:
    int m_saved;
};

}  // namespace

std::unique_ptr<OpenAlDevice> OpenAlDevice::OpenSpeakers() {
    const Hush hush;
    return Adopt(alcOpenDevice(nullptr), {});
}

std::unique_ptr<OpenAlDevice> OpenAlDevice::OpenLoopback() {
    const Hush hush;
    return Adopt(alcLoopbackOpenDeviceSOFT(nullptr), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                                      ALC_FLOAT_SOFT, ALC_FREQUENCY, LOOPBACK_RATE});
}

std::unique_ptr<OpenAlDevice> OpenAlDevice::Adopt(ALCdevice* device, std::vector<ALCint> attributes) {
    if (!device) return nullptr;
    // The game is flat: modelling a head for headphones would only colour the sound.
    attributes.insert(attributes.end(), {ALC_HRTF_SOFT, ALC_FALSE, 0});
    ALCcontext* context = alcCreateContext(device, attributes.data());
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    return std::unique_ptr<OpenAlDevice>(new OpenAlDevice(device, context));
}

OpenAlDevice::~OpenAlDevice() {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(m_context);
    alcCloseDevice(m_device);
}

std::vector<float> OpenAlDevice::Render(std::size_t frames) {
    if (!alcIsRenderFormatSupportedSOFT(m_device, LOOPBACK_RATE, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) return {};
    std::vector<float> samples(frames * LOOPBACK_CHANNELS);
    alcRenderSamplesSOFT(m_device, samples.data(), ALCsizei(frames));
    return samples;
}

}  // namespace engine
