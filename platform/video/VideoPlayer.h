/// Plays a video from the web: its pictures into a texture, its sound straight to the output.
#pragma once

#include <functional>

#include "platform/audio/AudioStream.h"
#include "platform/base/Event.h"
#include "platform/base/Future.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"
#include "platform/video/VideoDecoder.h"

namespace engine {

/// The file, MP4 or WebM, is fetched whole from an `http` or `https` address and decoded by workers. It runs on real
/// time, and is heard while the audio listener is paused. Disabling the player stops it.
class VideoPlayer : public Component {
public:
    /// Gets the pictures, if it has the video's size. It may be set as late as in `OnStarted`.
    TexturePtr targetTexture;
    bool muted = false;

    /// Whenever it begins or resumes playing.
    Event<> OnStarted;

    /// It has played to its end and has stopped.
    Event<> OnEnded;

    /// The video could not be fetched or decoded; the player has stopped, and the next `Play` tries again.
    Event<const std::string&> OnFailed;

    const std::string& Url() const { return m_url; }

    /// Another address stops the player and drops what it has loaded.
    void SetUrl(std::string url);

    /// Loads the video, so that `Play` need not wait. Does nothing without an address.
    void Prepare();

    /// Plays from where it stands, as soon as the video is loaded.
    void Play();
    void Pause();

    /// Pauses and goes back to the beginning.
    void Stop();

    bool IsPrepared() const { return m_decoder != nullptr; }
    bool IsPlaying() const { return m_state == State::Playing; }

    /// Whether it has been told to play and has not begun yet.
    bool IsWaiting() const { return m_state == State::Waiting; }

    /// In seconds. The length is 0 until the video is loaded, and stays so if the file does not tell.
    double Position() const { return m_position; }
    double Length() const { return m_decoder ? m_decoder->Contents().length : 0; }

    /// From 0 to 1, which it shows for one frame before it ends. Always 0 for a video of unknown length.
    float Progress() const { return Length() > 0 ? float(m_position / Length()) : 0; }

    /// In pixels; 0 until the video is loaded.
    int Width() const { return m_decoder ? m_decoder->Contents().width : 0; }
    int Height() const { return m_decoder ? m_decoder->Contents().height : 0; }

private:
    enum class State { Idle, Waiting, Playing };

    void OnFrame() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Unload(); }
    void OnPause(bool /*paused*/) override { Silence(); }

    void Open(std::string file);
    void Unload();
    void Fail(std::string reason);

    /// Whether the picture that was being decoded has arrived, or none was.
    bool TakePicture();
    void AskForPicture();
    void FeedSound();
    void Silence();
    bool HasReachedEnd() const;

    std::string m_url;
    State m_state = State::Idle;
    double m_position = 0;

    std::function<void()> m_abortFetch;
    int m_loads = 0;  // tells an answer to an earlier load from the one that is awaited
    bool m_loading = false;
    std::optional<Future<std::shared_ptr<VideoDecoder>>> m_opening;
    std::shared_ptr<VideoDecoder> m_decoder;

    std::optional<Future<VideoPicture>> m_picture;
    std::optional<double> m_pictureTime;  // the last one asked for since it was stopped
    bool m_lastPictureShown = false;

    AudioStream m_sound;
    std::optional<std::size_t> m_soundFed;  // up to which sample, while it sounds
};

}  // namespace engine
