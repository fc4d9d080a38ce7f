/*
 * Holds each bone as an offset from its setup and each slot as a picture with its alpha, and turns
 * the bones into matrices. SetUp comes first, as it sizes both lists to the rig and the other
 * methods index them by the rig's positions.
 */
#include "platform/animation/data/Pose.h"

namespace engine {

void Pose::SetUp(const Rig& rig) {
    bones.assign(rig.bones.size(), {});
    slots.clear();
    for (const Rig::Slot& slot : rig.slots) slots.push_back({slot.shown, slot.alpha});
}

void Pose::Apply(const Animation& animation, float time) {
    for (const Animation::BoneTrack& track : animation.bones) track.motion.Apply(time, bones[track.bone]);
    for (const Animation::SlotTrack& track : animation.slots) {
        Slot& slot = slots[track.slot];
        // Both old values are read before the slot is replaced, so what has no keys passes
        // through, though alpha is still clamped.
        slot = {Latest(track.show, time, slot.shown), Clamp01(Interpolate(track.alpha, time, slot.alpha))};
    }
}

void Pose::BlendTo(const Pose& other, float weight) {
    for (std::size_t i = 0; i < bones.size(); ++i) bones[i] = Blend(bones[i], other.bones[i], weight);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        slots[i] = {(weight < 0.5f ? slots[i] : other.slots[i]).shown,
                    Lerp(slots[i].alpha, other.slots[i].alpha, weight)};
    }
}

void Pose::PlaceBones(const Rig& rig, std::vector<Mat4>& matrices) const {
    matrices.resize(bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const auto& [name, parent, setup] = rig.bones[i];
        const Offset local{setup.move + bones[i].move, setup.rotation + bones[i].rotation,
                           setup.scale * bones[i].scale};
        // Parents come earlier in the rig, so their matrices are already done.
        matrices[i] = parent ? matrices[*parent] * local.Matrix() : local.Matrix();
    }
}

}  // namespace engine
