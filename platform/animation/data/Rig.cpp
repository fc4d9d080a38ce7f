/*
 * Builds a rig from JSON, with the names of bones, slots and pictures resolved to positions in
 * lists. Read takes the bones first, then the slots, which name bones, and leaves the rest to
 * Extend, whose animations name both. Slots and animations share one list of pictures: Picture
 * adds an id at its first use and gives the same index from then on.
 */
#include "platform/animation/data/Rig.h"

#include "platform/animation/data/Reading.h"

namespace engine {

using namespace reading;

namespace {

template <class Item>
void AddNamed(std::vector<Item>& items, Item item) {
    // Names are unique within their own list only, so a bone and a slot may share one.
    if (std::ranges::find(items, item.name, &Item::name) != items.end())
        throw JsonError("the name \"" + item.name + "\" is taken");
    items.push_back(std::move(item));
}

Offset ReadSetup(const Json& json) {
    // Negated for the same reason as the keys in ReadMotion, so that setup and offsets can be
    // added.
    return {{Number(json, "x", 0), -Number(json, "y", 0)},
            -Number(json, "rotation", 0),
            {Number(json, "scaleX", 1), Number(json, "scaleY", 1)}};
}

PictureIndex Picture(Rig& rig, const Rig::Slot& slot, const Json& variant) {
    if (variant.IsNull()) return Rig::NO_PICTURE;
    // With the picture "hand", the variant "open" gives "hand.open".
    const std::string id = variant.AsString().empty() ? slot.picture : slot.picture + '.' + variant.AsString();
    // An unknown id gives the size of the list, which is just the index it has once it is pushed.
    const auto index = PictureIndex(std::ranges::find(rig.pictures, id) - rig.pictures.begin());
    if (index == rig.pictures.size()) rig.pictures.push_back(id);
    return index;
}

Rig::Bone ReadBone(const Rig& rig, const Json& json) {
    AllowOnly(json, {"name", "parent", "x", "y", "rotation", "scaleX", "scaleY"});
    Rig::Bone bone{.name = Text(json, "name"), .setup = ReadSetup(json)};
    // Only the bones read so far are searched, so a parent lies before its child and no cycle can
    // arise.
    if (!json["parent"].IsNull()) bone.parent = IndexOf(rig.bones, Text(json, "parent"), "earlier bone");
    return bone;
}

Rig::Slot ReadSlot(Rig& rig, const Json& json) {
    AllowOnly(json, {"name", "bone", "picture", "show", "alpha", "x", "y", "rotation", "scaleX", "scaleY"});
    Rig::Slot slot{.name = Text(json, "name"),
                   .picture = Text(json, json["picture"].IsNull() ? "name" : "picture"),
                   .bone = IndexOf(rig.bones, Text(json, "bone"), "bone"),
                   .onBone = ReadSetup(json).Matrix(),
                   .alpha = Number(json, "alpha", 1)};
    // A lookup yields null both for a missing "show" and for one that is written as null. Only the
    // latter means no picture, so the members themselves are searched.
    const bool tellsWhatToShow = std::ranges::any_of(json.AsObject(), [](auto& item) { return item.first == "show"; });
    slot.shown = Picture(rig, slot, tellsWhatToShow ? json["show"] : Json(""));
    return slot;
}

Animation ReadAnimation(Rig& rig, const std::string& name, const Json& json) {
    AllowOnly(json, {"duration", "bones", "slots"});
    Animation animation{.name = name, .duration = Duration(json)};
    EachMember(json, "bones", [&](const std::string& bone, const Json& track) {
        AllowOnly(track, {"move", "rotate", "scale", "repeat"});
        animation.bones.push_back({IndexOf(rig.bones, bone, "bone"), ReadMotion(track, animation.duration)});
    });
    EachMember(json, "slots", [&](const std::string& slot, const Json& track) {
        AllowOnly(track, {"show", "alpha"});
        Animation::SlotTrack keys{.slot = IndexOf(rig.slots, slot, "slot"),
                                  .alpha = NumberKeys(track, "alpha", animation.duration)};
        EachKey(track, "show", animation.duration, 1, [&](float time, const Json* variant, Ease) {
            // The index points into the shared list, so variants that only an animation shows end
            // up there too.
            keys.show.push_back({time, Picture(rig, rig.slots[keys.slot], *variant)});
        });
        animation.slots.push_back(std::move(keys));
    });
    return animation;
}

}  // namespace

Rig Rig::Read(const Json& json) {
    Rig rig;
    EachItem(json, "bones", [&rig](const Json& bone) { AddNamed(rig.bones, ReadBone(rig, bone)); });
    EachItem(json, "slots", [&rig](const Json& slot) { AddNamed(rig.slots, ReadSlot(rig, slot)); });
    rig.front = json["front"].IsNull() ? rig.slots.size() : IndexOf(rig.slots, Text(json, "front"), "slot");
    rig.Extend(json);
    return rig;
}

void Rig::Extend(const Json& json) {
    EachMember(json, "skins", [this](const std::string& name, const Json& sheet) {
        AddNamed(skins, Skin{name, {sheet.AsString()}});
    });
    EachMember(json, "animations", [this](const std::string& name, const Json& animation) {
        AddNamed(animations, ReadAnimation(*this, name, animation));
    });
}

}  // namespace engine
