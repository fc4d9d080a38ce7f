/*
 * Registers the templates of locks and new-item badges. The locks share one builder: a sign drawn
 * by the function passed in, a padlock, an animator and, last, the component that makes it a lock
 * of its kind. The images of locks and badges are marked with LockPart once they exist.
 */
#include "content/locks/Locks.h"

#include "content/economy/Ornaments.h"
#include "game/screens/panels/items/UINewItemNotification.h"
#include "game/world/locks/LockAd.h"
#include "game/world/locks/LockDiamond.h"
#include "game/world/locks/LockLevel.h"

namespace content {

namespace {

/// Its images stay bright when the button dims.
void MarkAsLockParts(Object& root) {
    for (Image* image : root.AllInChildren<Image>()) image->GetObject().Add<LockPart>();
}

/// A padlock, and to its left the sign that `addSign` puts there, which tells what opens it.
template <class Kind>
void RegisterLock(std::string path, void (*addSign)(RectTransform& body)) {
    Template::Register(std::move(path), [addSign](Object& root) {
        RectTransform::On(root, {anchor::BOTTOM_RIGHT, {-29, 27}});
        RectTransform& body = AddRect(root, "Body", {});
        addSign(body);
        RectTransform& padlock = AddRect(body, "Padlock", {});
        padlock.GetObject().SetLocalScale(Vec3(0.78f));
        AddPicture(padlock, "Shackle", {.position = {0, 26}}, "ui/badges/lock_shackle");
        AddPicture(padlock, "Case", {}, "ui/badges/lock_body");
        // After the sign and the padlock, since only images already in the tree are found. The
        // burst made below is left unmarked.
        MarkAsLockParts(root);

        AddSparkles(root.Add<Animator>("ui/lock"), AddRect(root, "Burst", {.position = {-36, 34}}));
        // Last, when the body and its children are there to be found.
        root.Add<Kind>();
    });
}

Image& AddTag(RectTransform& body) {
    // Not a raycast target, so a press on the tag can reach the button behind it.
    return AddImage(body, "Tag", {.position = {-56, -1}, .size = {104, 38}},
                    {.sprite = "ui/panels/price_tag", .raycastTarget = false});
}

void AddAdSign(RectTransform& body) {
    AddPicture(body, "Video", {.position = {-50, 6}, .size = Vec2(58)}, "ui/badges/ad");
}

void AddLevelSign(RectTransform& body) {
    AddLabel(AddTag(body), "Level", {.position = {-6, 2}}, "", {.size = 18});
}

void AddPriceSign(RectTransform& body) {
    Image& tag = AddTag(body);
    AddPicture(tag, "Gem", {.position = {-29, 1}, .size = Vec2(34)}, "ui/hud/diamond");
    AddLabel(tag, "Price", {.position = {8, 2}}, "", {.size = 25});
}

void BuildBadge(Object& root, float inset) {
    // A single value moves it as far down as left: 29 puts it at (-29, -29) from the corner, 17
    // nearer the rim.
    RectTransform::On(root, {anchor::TOP_RIGHT, Vec2(-inset)});
    AddPicture(root, "Badge", {.size = Vec2(50)}, "ui/badges/new");
    MarkAsLockParts(root);
    root.Add<Animator>("ui/badge");
    root.Add<UINewItemNotification>();
}

}  // namespace

void RegisterLocks() {
    RegisterLock<LockAd>("Locks/LockAd", AddAdSign);
    RegisterLock<LockLevel>("Locks/LockLevel", AddLevelSign);
    RegisterLock<LockDiamond>("Locks/LockDiamond", AddPriceSign);
    Template::Register(NEW_ITEM_BADGE, [](Object& root) { BuildBadge(root, 29); });
    Template::Register(NEW_ITEMS_BADGE, [](Object& root) { BuildBadge(root, 17); });
}

}  // namespace content
