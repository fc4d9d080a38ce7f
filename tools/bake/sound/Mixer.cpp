/*
 * Turns a sound's notes into a finished 16-bit wave. The notes are played and summed into one or
 * two channels, then each channel gets its reverb and loses its lowest rumble. A loop then folds
 * its tail back under its beginning, while another sound has its tail trimmed. The gain is
 * measured last, on exactly the samples that will be written. The channels keep equal lengths
 * throughout, which the final interleaving relies on.
 */
#include "tools/bake/sound/Mixer.h"

#include <algorithm>
#include <cmath>

#include "tools/bake/sound/Instrument.h"
#include "tools/bake/sound/Reverb.h"

namespace tools {
namespace {

using Channels = std::vector<Signal>;

constexpr float CEILING_DECIBELS = -4;
constexpr float TAIL_DECIBELS = -48;  // below the peak: where a sound is over
constexpr float TAIL_FADE = 0.06f;    // seconds
constexpr float RUMBLE_HERTZ = 35;

float Peak(const Signal& signal) {
    float peak = 0;
    for (const float sample : signal) peak = std::max(peak, std::abs(sample));
    return peak;
}

// Both channels receive every audible note, if only at a gain of 0, and so end up equally long. A
// sound without notes still gets one empty channel.
Channels PlayTracks(const Sound& sound) {
    const bool stereo = std::ranges::any_of(sound.tracks, [](const Track& track) { return track.pan != 0; });
    Channels channels(stereo ? 2 : 1);
    for (const Track& track : sound.tracks) {
        for (const Note& note : track.notes) {
            // Every note is brought to one loudness, so that a track's level means the same on any instrument.
            const Signal signal = track.instrument->Play(note);
            const float loudness = Loudness(signal);
            // A silent note has no loudness to divide by.
            if (loudness == 0) continue;
            // At level -20 and strength 0.5, a note measuring 0.25 gets a gain of 0.1 * 0.5 / 0.25
            // = 0.2, which brings it to 0.05.
            const float gain = FromDecibels(track.level) * note.strength / loudness;
            for (std::size_t side = 0; side < channels.size(); ++side) {
                // The squares of the two shares add up to 2, so panning moves a track without
                // changing its power. A centred track has a share of 1, in mono too.
                const float share = std::sqrt(side == 0 ? 1 - track.pan : 1 + track.pan);
                MixInto(channels[side], signal, ToSamples(note.start), gain * share);
            }
        }
    }
    return channels;
}

/// What rings on past the end of a loop sounds under its beginning, so the loop has no seam.
void WrapAround(Signal& signal, std::size_t length) {
    // A tail longer than the loop wraps more than once: with a length of 100, sample 250 lands on
    // 50.
    for (std::size_t i = length; i < signal.size(); ++i) signal[i % length] += signal[i];
    signal.resize(length);
}

void TrimTail(Channels& channels) {
    std::size_t length = 0;
    for (const Signal& signal : channels) {
        const float floor = Peak(signal) * FromDecibels(TAIL_DECIBELS);
        const auto last = std::find_if(signal.rbegin(), signal.rend(), [&](float x) { return std::abs(x) > floor; });
        // The distance from the reverse end counts the samples up to and including the last one
        // above the floor, or 0 for a silent channel. The longest channel decides for both.
        length = std::max(length, std::size_t(signal.rend() - last));
    }
    const std::size_t fade = ToSamples(TAIL_FADE);
    for (Signal& signal : channels) {
        signal.resize(length + fade);
        // The fade covers only what follows `length`, so nothing above the floor is dimmed.
        for (std::size_t i = 0; i < fade; ++i) signal[length + i] *= 1 - ToSeconds(i) / TAIL_FADE;
    }
}

float MasterGain(const Channels& channels, float decibels) {
    float loudness = 0;
    float peak = 0;
    for (const Signal& signal : channels) {
        loudness = std::max(loudness, Loudness(signal));
        peak = std::max(peak, Peak(signal));
    }
    return peak == 0 ? 0 : std::min(FromDecibels(decibels) / loudness, FromDecibels(CEILING_DECIBELS) / peak);
}

}  // namespace

engine::Wave Mix(const Sound& sound) {
    Channels channels = PlayTracks(sound);
    for (std::size_t side = 0; side < channels.size(); ++side) {
        Signal& signal = channels[side];
        MixInto(signal, Reverberate(signal, side), 0, sound.reverb);
        Filter rumble(RUMBLE_HERTZ);
        for (float& sample : signal) sample = rumble.Pass(sample).high;
        // This must follow the reverb, whose ringing belongs to the tail that is folded back.
        if (sound.loopLength > 0) WrapAround(signal, ToSamples(sound.loopLength));
    }
    if (sound.loopLength == 0) TrimTail(channels);

    const float gain = MasterGain(channels, sound.loudness) * engine::FULL_SCALE;
    engine::Wave wave{{int(channels.size()), SAMPLE_RATE, channels.front().size()}, {}};
    for (std::size_t i = 0; i < wave.format.frames; ++i) {
        for (const Signal& signal : channels) {
            wave.samples.push_back(std::int16_t(std::lround(signal[i] * gain)));
        }
    }
    return wave;
}

}  // namespace tools
