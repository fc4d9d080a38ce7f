/*
 * Runs a video through three stages: a web request brings the file, a worker opens it, and then
 * workers decode one picture at a time. `OnFrame` drives it all on the player's side: it collects
 * finished work, changes the state, moves the clock, and then asks for the next picture and feeds
 * sound. Errors from fetching, opening and decoding all meet there and end in `Fail`. While the
 * state is `Playing` there is a decoder, because unloading stops the player first.
 */
#include "platform/video/VideoPlayer.h"

#include <algorithm>
#include <utility>

#include "platform/base/Time.h"
#include "platform/base/Workers.h"
#include "platform/net/WebRequest.h"
#include "platform/video/VideoModule.h"

namespace engine {

namespace {

/// How far the sound is fed ahead, in seconds. It outlasts the longest frame.
constexpr double SOUND_LEAD = Time::MAX_DELTA + 0.1;

std::size_t SampleAt(double seconds) {
    // Cuts to a whole moment before multiplying by the channels, so the index never falls between
    // left and right: 0.5 seconds give 22050 * 2 = 44100.
    return std::size_t(seconds * VideoContents::SAMPLE_RATE) * VideoContents::CHANNELS;
}

}  // namespace

void VideoPlayer::SetUrl(std::string url) {
    if (url == m_url) return;
    Unload();
    m_url = std::move(url);
}

void VideoPlayer::Prepare() {
    if (m_url.empty() || m_loading || m_decoder) return;
    m_loading = true;
    const WebRequest request = WebRequest::Get(m_url);
    m_abortFetch = [request] { request.Abort(); };
    request.Completion().Then(this, [this, load = ++m_loads](const WebResponse& response) {
        // `Unload` raises the count, so an answer to a dropped load no longer matches and is
        // ignored.
        if (load != m_loads) return;
        m_opening.emplace();
        if (response.Succeeded()) {
            Open(response.body);
        } else {
            // The error waits in the future until `OnFrame` takes it, as a failed opening does.
            m_opening->Fail(std::make_exception_ptr(std::runtime_error(response.error)));
        }
        m_abortFetch = nullptr;
    });
}

void VideoPlayer::Open(std::string file) {
    m_opening = Workers::Shared().Run([file = std::move(file)]() mutable { return OpenVideoFile(std::move(file)); });
}

void VideoPlayer::Unload() {
    Stop();
    // Raised before the abort, so that an answer the abort may bring is already out of date.
    ++m_loads;
    if (const auto abort = std::exchange(m_abortFetch, nullptr)) abort();
    m_loading = false;
    m_opening.reset();
    m_picture.reset();
    m_decoder.reset();
}

void VideoPlayer::Fail(std::string reason) {
    Log::Warning("The video cannot be played: {}", reason);
    // Unloading comes before the event, so a handler may call `Play` at once and start a new load.
    Unload();
    OnFailed.Raise(reason);
}

void VideoPlayer::Play() {
    if (m_state != State::Idle || m_url.empty()) return;
    m_state = State::Waiting;
    Prepare();
}

void VideoPlayer::Pause() {
    m_state = State::Idle;
    Silence();
}

void VideoPlayer::Stop() {
    Pause();
    m_position = 0;
    // A picture may still be in the works. The empty time tells `TakePicture` to throw it away,
    // while `m_picture` stays set so that no second task uses the decoder meanwhile.
    m_pictureTime.reset();
    m_lastPictureShown = false;
}

void VideoPlayer::OnFrame() {
    bool decoderIsFree = false;
    try {
        if (m_opening && m_opening->IsDone()) {
            m_decoder = m_opening->Get();
            m_opening.reset();
            m_loading = false;
        }
        decoderIsFree = TakePicture();
    } catch (const std::exception& error) {
        return Fail(error.what());
    }

    if (IsWaiting() && m_decoder) {
        m_state = State::Playing;
        OnStarted.Raise();
    } else if (IsPlaying() && HasReachedEnd()) {
        Stop();
        OnEnded.Raise();
    } else if (IsPlaying()) {
        // The cap keeps one long frame from carrying the clock past the sound already fed.
        m_position += std::min(Time::UnscaledDelta(), Time::MAX_DELTA);
        // Stopping exactly at the length lets the end show for a frame; the next call finds it
        // reached.
        if (Length() > 0) m_position = std::min(m_position, Length());
    }

    // Handlers of the events above may have paused, stopped or unloaded the player.
    if (!IsPlaying()) return;
    if (decoderIsFree) AskForPicture();
    muted ? Silence() : FeedSound();
}

bool VideoPlayer::HasReachedEnd() const {
    if (Length() > 0) return m_position >= Length();
    // Without a known length, both the pictures and the sound must have run out.
    return m_lastPictureShown && m_position >= m_decoder->Contents().SoundLength();
}

bool VideoPlayer::TakePicture() {
    if (!m_picture) return true;
    if (!m_picture->IsDone()) return false;
    VideoPicture picture = std::move(m_picture->Get());
    m_picture.reset();
    if (!m_pictureTime) return true;  // asked for before a stop

    m_lastPictureShown = picture.isLast;
    const bool fits = targetTexture && targetTexture->Width() == Width() && targetTexture->Height() == Height();
    if (fits && !picture.pixels.empty()) targetTexture->Update(0, 0, {Width(), Height(), std::move(picture.pixels)});
    return true;
}

void VideoPlayer::AskForPicture() {
    if (m_pictureTime == m_position) return;
    // After a stop the decoder has to begin again, however far the clock has got meanwhile.
    m_pictureTime = m_pictureTime ? m_position : 0;
    // The task holds its own share of the decoder, so unloading may drop the player's while it
    // runs.
    m_picture =
        Workers::Shared().Run([decoder = m_decoder, time = *m_pictureTime] { return decoder->PictureAt(time); });
}

void VideoPlayer::FeedSound() {
    const std::span<const std::int16_t> sound = m_decoder->Contents().sound;
    // Goes on where the last feed ended, so nothing is heard twice or left out. After a silence it
    // starts anew from the clock.
    const std::size_t from = m_soundFed.value_or(SampleAt(m_position));
    const std::size_t to = std::min(SampleAt(m_position + SOUND_LEAD), sound.size());
    if (from >= to) return;
    m_sound.Feed(sound.subspan(from, to - from), VideoContents::SAMPLE_RATE);
    m_soundFed = to;
}

void VideoPlayer::Silence() {
    m_sound.Stop();
    m_soundFed.reset();
}

}  // namespace engine
