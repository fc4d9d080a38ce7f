/*
 * Plays animations on one track and blends each into the next. Play and Queue supply layers to
 * Begin, Advance moves time on and takes from the queue at each end, and Apply blends the layers
 * from oldest to newest. The last layer is the current one; those before it remain until a later
 * one has full weight.
 */
#include "platform/animation/AnimationTrack.h"

namespace engine {

float AnimationTrack::Layer::ClipTime() const {
    return Loops() ? Repeat(time, animation->duration) : std::min(time, animation->duration);
}

void AnimationTrack::Play(const Animation& animation, const PlayOptions& options) {
    m_queue.clear();
    Begin({&animation, options});
}

void AnimationTrack::Queue(const Animation& animation, const PlayOptions& options) {
    if (m_layers.empty()) return Play(animation, options);
    m_queue.push_back({&animation, options});
}

void AnimationTrack::Begin(Layer layer) {
    // Nothing fades from what was never seen: an animation that is replaced at once, or the setup pose.
    if (!m_layers.empty() && m_layers.back().age == 0) m_layers.pop_back();
    // The first animation on track 0 has nothing to fade from and shows at once; on a higher track
    // it fades in over the lower ones.
    if (m_layers.empty() && layer.options.track == 0) layer.options.fade = 0;
    // A start beyond the end is brought into range: 2.5 seconds into a 2 second clip becomes 0.5
    // if it loops, and 2 if not.
    layer.time = layer.ClipTime();
    m_layers.push_back(layer);
}

void AnimationTrack::Run(float seconds) {
    for (Layer& layer : m_layers) {
        layer.time += seconds;
        layer.age += seconds;
    }
    // A layer that has not run yet hides nothing, as `Begin` may still take it away.
    const auto hidesThoseBelow = [](const Layer& layer) { return layer.age > 0 && layer.Weight() == 1; };
    while (m_layers.size() > 1 && std::any_of(m_layers.begin() + 1, m_layers.end(), hidesThoseBelow))
        m_layers.erase(m_layers.begin());
}

std::vector<const Animation*> AnimationTrack::Advance(float seconds) {
    std::vector<const Animation*> completed;
    while (!m_layers.empty()) {
        if (!m_layers.back().isOver) {
            // Time is spent end by end. With 0.2 seconds left in the clip and 0.5 to advance, 0.2
            // finish it and the other 0.3 go to the next round or the queued animation.
            const float untilEnd = std::max(Current()->duration - m_layers.back().time, 0.0f);
            if (seconds < untilEnd) break;
            Run(untilEnd);
            seconds -= untilEnd;
            completed.push_back(Current());

            Layer& ended = m_layers.back();
            // A clip of no length does not count as looping, which keeps this loop from going
            // round forever.
            ended.isOver = !ended.Loops();
            ended.time = ended.isOver ? ended.animation->duration : 0;
        }
        // A looping animation gives way to the queue at the end of its present round.
        if (!m_queue.empty()) {
            Begin(m_queue.front());
            m_queue.erase(m_queue.begin());
        } else if (m_layers.back().isOver) {
            break;
        }
    }
    Run(seconds);
    return completed;
}

void AnimationTrack::Apply(Pose& pose) const {
    if (m_layers.empty()) return;
    if (const Layer& top = m_layers.back(); top.Weight() == 1) return pose.Apply(*top.animation, top.ClipTime());

    // Each layer is applied to the pose from before this track, so that whatever it does not key
    // blends back to that and not to the layer it replaces.
    const Pose below = pose;
    for (const Layer& layer : m_layers) {
        Pose alone = below;
        alone.Apply(*layer.animation, layer.ClipTime());
        pose.BlendTo(alone, Eased(Ease::SineInOut, layer.Weight()));
    }
}

}  // namespace engine
