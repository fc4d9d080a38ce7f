/*
 * Finds objects of the running scenes by name, works out where each would be pressed, and tells
 * what it shows. `ScreenPointOf` is the base of the rest: `IsOnScreen` judges visibility by that
 * single point, `FindObjects` sorts by that judgement, and `Dump` writes the point out. Nothing is
 * kept between calls, so every answer reflects the scenes at that moment.
 */
#include "tools/playtest/Sight.h"

#include "platform/animation/Animator.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/base/Screen.h"
#include "platform/base/Strings.h"
#include "platform/base/Time.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/text/TextRenderer.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Label.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"

namespace tools {

using namespace engine;

namespace {

// A path is compared from its end. "Shop/Buy*" becomes the steps "Shop" and "Buy", and matches
// "BuyButton" directly under "Shop", wherever "Shop" itself stands. Only the last step may be a
// mere beginning.
bool Matches(const Object& object, std::string_view name) {
    if (object.Name() == name) return true;  // which may have a slash of its own
    const bool anyRest = name.ends_with('*');
    if (anyRest) name.remove_suffix(1);
    const std::vector<std::string> steps = Split(name, '/');
    if (anyRest ? !object.Name().starts_with(steps.back()) : object.Name() != steps.back()) return false;

    const Object* ancestor = object.Parent();
    // Steps and parents go up together, so no level may be skipped, and running out of parents
    // before steps is a mismatch.
    for (auto step = steps.rbegin() + 1; step != steps.rend(); ++step, ancestor = ancestor->Parent()) {
        if (!ancestor || ancestor->Name() != *step) return false;
    }
    return true;
}

/// To thousandths. JSON has no place for what is not finite.
Json Rounded(float value) {
    // Widened to double before multiplying, since a very large float could overflow. 1.23456
    // becomes 1235 / 1000 = 1.235.
    return std::isfinite(value) ? std::round(double(value) * 1000) / 1000 : 0.0;
}

}  // namespace

std::vector<Object*> FindObjects(std::string_view name) {
    std::vector<Object*> objects = Scenes::ActiveObjects();
    std::erase_if(objects, [name](const Object* object) { return !Matches(*object, name); });
    // Stable, so each half keeps the scenes' order. A caller that takes the front gets the first
    // visible match, or the first hidden one if none is visible.
    std::ranges::stable_partition(objects, [](const Object* object) { return IsOnScreen(*object); });
    return objects;
}

Vec2 ScreenPointOf(const Object& object) {
    if (const auto* rect = object.Get<RectTransform>()) return rect->ScreenRect().Center();

    Vec3 point = object.Position();
    const auto pressArea = [](const Object& owner) {
        const Collider* collider = owner.Get<Collider>();
        return collider && collider->pickable ? collider : nullptr;
    };
    const Collider* collider = pressArea(object);
    // The object's own pickable collider wins, then that of the first child that has one. An
    // object without components does not borrow from its children.
    for (const Object* child : object.Children()) {
        if (!collider && !object.Components().empty()) collider = pressArea(*child);
    }
    // The bounds give only x and y, so the depth comes from the object that holds the collider.
    if (collider) point = {collider->Bounds().Center(), collider->GetObject().Position().z};
    return Camera::Main() ? Camera::Main()->WorldToScreen(point) : Vec2(point);
}

bool IsOnScreen(const Object& object) {
    const Vec2 point = ScreenPointOf(object);
    if (!Screen::Area().Contains(point) || object.WorldScale().x * object.WorldScale().y == 0) return false;
    // Starts at the object itself, so its own group and mask count as well. Each mask on the way
    // up must contain the middle point: an object whose middle is cut off counts as hidden even if
    // an edge still shows.
    for (const Object* above = &object; above; above = above->Parent()) {
        if (const auto* group = above->Get<CanvasGroup>(); group && group->Alpha() <= 0) return false;
        if (above->Get<Mask>() && !above->Require<RectTransform>().ContainsScreenPoint(point)) return false;
    }
    return true;
}

// No value means that there is nothing to hold a text, which differs from a text that is empty.
std::optional<std::string> TextOf(const Object& object) {
    if (const auto* label = object.Get<Label>()) return label->Text();
    if (const auto* text = object.Get<TextRenderer>()) return text->Text();
    return std::nullopt;
}

std::optional<std::string> AnimationOf(const Object& object) {
    if (const auto* skeleton = object.Get<SkeletonAnimation>()) return skeleton->CurrentName();
    if (const auto* animator = object.Get<Animator>()) return std::string(animator->StateName());
    return std::nullopt;
}

Json Dump() {
    Json objects = Json::Array();
    for (const Object* object : Scenes::ActiveObjects()) {
        const Vec3 world = object->Position();
        const Vec2 screen = ScreenPointOf(*object);
        // The screen's y is turned to count from the top, as "screen:" targets in scripts do, so
        // these numbers can be used there directly. "text" and "animation" are present only for
        // objects that have them.
        Json entry = Json::Object({{"path", object->Path()},
                                   {"world", Json::Array({Rounded(world.x), Rounded(world.y), Rounded(world.z)})},
                                   {"screen", Json::Array({Rounded(screen.x), Rounded(Screen::Size().y - screen.y)})}});
        if (const auto text = TextOf(*object)) entry.Set("text", *text);
        if (const auto animation = AnimationOf(*object)) entry.Set("animation", *animation);
        objects.Append(std::move(entry));
    }
    return Json::Object({{"time", Time::Now()}, {"scene", Scenes::Active().Name()}}).Set("objects", std::move(objects));
}

}  // namespace tools
