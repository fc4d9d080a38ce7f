/*
 * Lists the contact sheets by walking through the skeletons and sprite sheets that are found. Each
 * adder appends its sheets to one shared list, and nothing is drawn here: a cell carries a label
 * and a function that builds its content later, when the sheet is rendered. Those functions hold
 * copies of skins, paths and times, but clips by reference, so the loaded skeleton data must
 * outlive the sheets.
 */
#include "tools/sheets/Catalogue.h"

#include <map>

#include <fmt/core.h>

#include "platform/animation/SkeletonAnimation.h"
#include "platform/base/Strings.h"
#include "platform/render/SpriteRenderer.h"

namespace tools {

using namespace engine;

namespace {

using Row = std::vector<ContactSheet::Cell>;

// Areas are in units around a cell's origin. This one is 2.4 by 3 units, so at 200 pixels per unit
// a portrait takes 480 by 600 pixels. The 0.2 below zero leaves room for a band of floor.
constexpr Rect ANIMAL_AREA{{-1.2f, -0.2f}, {1.2f, 2.8f}};
constexpr Rect CLIP_AREA{{-1.5f, -0.2f}, {1.5f, 4.1f}};
constexpr Rect FURNITURE_AREA{{-2, -0.2f}, {2, 3.8f}};
constexpr Rect SPRITE_AREA{{-1.1f, -1.05f}, {1.1f, 1.3f}};
constexpr float LARGEST_SPRITE = 2;  // units; larger ones are shown smaller
constexpr float CAST_PIXELS_PER_UNIT = 200;
constexpr float STRIP_PIXELS_PER_UNIT = 60;
constexpr int FRAMES = 8;
constexpr std::size_t CAST_COLUMNS = 3, SPRITE_COLUMNS = 8, CLIPS_PER_SHEET = 5;

const SkeletonData& Animal() {
    return SkeletonData::Load("animal");
}

/// An outfit's name has its group in front, "dressUpHat/hat_0", and an animal's has none.
std::vector<Skin> AnimalSkins(bool outfits) {
    std::vector<Skin> skins = Animal().Skins();
    // "default" is dropped in both cases. Otherwise a name with a slash stays when outfits are
    // wanted, and one without stays when animals are.
    std::erase_if(skins,
                  [=](const Skin& skin) { return skin.name == "default" || Contains(skin.name, "/") != outfits; });
    return skins;
}

template <class Item>
std::vector<std::vector<Item>> InRunsOf(std::size_t length, const std::vector<Item>& items) {
    // The division rounds up, so a last, shorter run gets its place: 10 items in runs of 3 give
    // (10 + 2) / 3 = 4 runs, the last with one item. No items give no runs. The length must be
    // above zero.
    std::vector<std::vector<Item>> runs((items.size() + length - 1) / length);
    for (std::size_t i = 0; i < items.size(); ++i) runs[i / length].push_back(items[i]);
    return runs;
}

SkeletonAnimation& AddAnimal(Object& cell, const Skin& skin) {
    auto& animal = cell.AddChild("Animal").Add<SkeletonAnimation>("animal", DEFAULT_LAYER, 1);
    animal.SetSkin(skin);
    return animal;
}

ContactSheet::Cell Portrait(const Skin& skin) {
    return {skin.name, [skin](Object& cell) { AddAnimal(cell, skin); }};
}

// Shows one clip as a row of poses at even steps. The build function is copied into each cell
// along with that cell's start time, so it may be a temporary of the caller.
Row Strip(const Animation& clip, const std::function<void(Object&, const PlayOptions&)>& build) {
    Row frames;
    for (int frame = 0; frame < FRAMES; ++frame) {
        // The end of the clip is not reached: a clip of 2 seconds is shown at 0, 0.25 and so on up
        // to 1.75. In a loop the end would repeat the first pose.
        const float time = clip.duration * float(frame) / FRAMES;
        frames.push_back({frame == 0 ? clip.name : fmt::format("{:.2f}", time),
                          [=](Object& cell) { build(cell, {.startTime = time}); }});
    }
    return frames;
}

void AddCast(std::vector<ContactSheet>& sheets) {
    Row portraits;
    for (const Skin& animal : AnimalSkins(false)) portraits.push_back(Portrait(animal));
    sheets.push_back({"cast", ANIMAL_AREA, CAST_PIXELS_PER_UNIT, true, InRunsOf(CAST_COLUMNS, portraits)});
}

// Gives each group of outfits a sheet, with a row for each outfit and a column for each animal.
// "dressUpHat/hat_0" yields the article "hat_0" and the group "hat", so it becomes a row of the
// sheet "outfits/hat". The map sorts the sheets by group.
void AddOutfits(std::vector<ContactSheet>& sheets) {
    std::map<std::string, std::vector<Row>> groups;
    for (const Skin& outfit : AnimalSkins(true)) {
        const std::string article = Split(outfit.name, '/').back();
        Row& row = groups[Split(article, '_').front()].emplace_back();
        // Taken by value, because the outfit and the longer name are added to this copy.
        for (Skin dressed : AnimalSkins(false)) {
            dressed.Add(&outfit);
            dressed.name += ", " + article;
            row.push_back(Portrait(dressed));
        }
    }
    for (const auto& [group, rows] : groups)
        sheets.push_back({.name = "outfits/" + group, .area = ANIMAL_AREA, .rows = rows});
}

void AddClips(std::vector<ContactSheet>& sheets) {
    const std::vector<Skin> animals = AnimalSkins(false);
    std::vector<Row> strips;
    for (const Animation& clip : Animal().Animations()) {
        if (clip.name.starts_with("obj_")) continue;  // shown with its furniture
        // The animals take turns by the number of strips so far, so skipped clips use up no turn.
        // With three animals, the fourth strip goes back to the first. There must be at least one
        // animal, as the count is a divisor.
        const Skin& skin = animals[strips.size() % animals.size()];
        strips.push_back(
            Strip(clip, [&clip, skin](Object& cell, const PlayOptions& at) { AddAnimal(cell, skin).Play(clip, at); }));
    }
    // Numbers start at 1: 12 strips fill "clips/1" and "clips/2" with five each and "clips/3" with
    // two. A clip added or removed can therefore move later clips to another sheet.
    int number = 0;
    for (const std::vector<Row>& rows : InRunsOf(CLIPS_PER_SHEET, strips))
        sheets.push_back({fmt::format("clips/{}", ++number), CLIP_AREA, STRIP_PIXELS_PER_UNIT, true, rows});
}

ContactSheet Furniture(const std::string& path, const Skin& player) {
    ContactSheet sheet{path, FURNITURE_AREA, STRIP_PIXELS_PER_UNIT};
    for (const Animation& clip : SkeletonData::Load(path).Animations()) {
        sheet.rows.push_back(Strip(clip, [&clip, path, player](Object& cell, const PlayOptions& at) {
            Object& piece = cell.AddChild("Furniture");
            piece.Add<SkeletonAnimation>(path).Play(clip, at);
            piece.Add<RenderSeparator>();
            // The animal joins in when its skeleton has a clip of the same name as the
            // furniture's. It plays by name, since the clip at hand belongs to the other skeleton.
            // Both start at the same time, so their poses match.
            if (Animal().FindAnimation(clip.name)) AddAnimal(cell, player).Play(clip.name, at);
        }));
    }
    return sheet;
}

void AddFurniture(std::vector<ContactSheet>& sheets) {
    const std::vector<Skin> animals = AnimalSkins(false);
    std::size_t turn = 0;
    for (const std::string& path : Sheets::In("furniture"))
        sheets.push_back(Furniture(path, animals[turn++ % animals.size()]));
}

void AddSprite(Object& cell, const SpriteId& id) {
    const Rect area = id.Get()->area;
    // Shrinks but never enlarges: a sprite of 4 by 1 units gets 2 / 4 = 0.5 and is shown as 2 by
    // 0.5, while one of 1 by 1 would get 2 and is held at 1.
    const float scale = std::min(1.0f, LARGEST_SPRITE / std::max(area.Width(), area.Height()));
    // Moves the middle of the sprite's area onto the cell's origin, wherever its own origin lies.
    // The offset is scaled too, because the object's scale shrinks the area around the object's
    // position.
    Object& object = cell.AddChild("Sprite", {-area.Center() * scale, 0});
    object.SetLocalScale(Vec3(scale));
    object.Add<SpriteRenderer>(id);
}

void AddArt(std::vector<ContactSheet>& sheets) {
    for (const std::string& sheet : Sheets::In("")) {
        Row cells;
        for (const std::string& id : Sheets::SpriteIds(sheet))
            cells.push_back({id, [sprite = SpriteId(sheet + '/' + id)](Object& cell) { AddSprite(cell, sprite); }});
        sheets.push_back(
            {.name = "art/" + sheet, .area = SPRITE_AREA, .hasFloor = false, .rows = InRunsOf(SPRITE_COLUMNS, cells)});
    }
}

}  // namespace

std::vector<ContactSheet> Catalogue() {
    std::vector<ContactSheet> sheets;
    // The order here is the order of the result. A further kind of sheet needs a function of the
    // same signature in this list.
    for (const auto add : {AddCast, AddOutfits, AddClips, AddFurniture, AddArt}) add(sheets);
    return sheets;
}

}  // namespace tools
