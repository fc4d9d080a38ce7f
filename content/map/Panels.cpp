/*
 * Fills the map's interface: a furniture panel on the left, an animal shop on the right, the bars
 * and popups of the economy and two debug controls. Tiles are made from data, one for each piece
 * of furniture that belongs in the panel and one for each child of the animals' object, and they
 * hold the template or character they stand for. The animals must therefore exist before the
 * panels.
 */
#include "content/map/Panels.h"

#include "content/economy/Counters.h"
#include "content/house/Furniture.h"
#include "content/locks/Locks.h"
#include "content/panels/SidePanel.h"
#include "content/panels/Tiles.h"
#include "content/popups/Popups.h"
#include "game/screens/economy/Cheat.h"
#include "game/screens/economy/Purchases.h"
#include "game/screens/panels/UICharShop.h"
#include "game/screens/panels/UIMainPanel.h"
#include "game/screens/panels/items/UIChar.h"
#include "game/screens/panels/items/UIPlatformItem.h"
#include "game/screens/panels/items/UITreeObject.h"
#include "game/screens/popups/UIRestart.h"
#include "game/world/house/Platform.h"

namespace content {

namespace {

constexpr float FURNITURE_LIFT = 8;
constexpr float ANIMAL_LIFT = 12;

void AddPlatformTile(Object& list, const Template& platform, SpriteId icon) {
    ItemTile<UIPlatformItem>(list, "Item_" + platform.Name(), {.icon = std::move(icon), .coolsDown = true})
        .platformTemplate = platform;
}

void AddFurnitureTile(Object& list, const Furniture& furniture) {
    auto& item = ItemTile<UITreeObject>(list, std::string("Item_").append(furniture.name),
                                        {.icon = furniture.Icon(), .coolsDown = true, .iconLift = FURNITURE_LIFT});
    item.objectTemplate = furniture.TemplatePath();
    // An ad lock becomes a flag, while the level is passed on whatever the lock is.
    item.watchAdToUnlock = furniture.lock == FurnitureLock::Ad;
    item.reachLevelToUnlock = furniture.level;
}

void AddMainPanel(UiNode safeArea) {
    Object& list = AddSidePanel<UIMainPanel>(safeArea, {"MainPanel", Side::Left, "ui/hud/icon_sofa", Hue::Coral}).list;
    AddPlatformTile(list, Platform::HORIZONTAL_TEMPLATE, "house/parts/plank_icon");
    AddPlatformTile(list, Platform::VERTICAL_TEMPLATE, "house/parts/ladder_icon");
    // Only pieces that say they belong here get a tile; they follow the plank and the ladder in
    // table order.
    for (const Furniture& furniture : FURNITURE) {
        if (furniture.IsInPanel()) AddFurnitureTile(list, furniture);
    }
}

void AddAnimalTile(Object& list, Character& character) {
    // The object's name is the key to the rest: the base skin, and through it the icon's path, and
    // the name of the tile's button come from it.
    const std::string animal = character.GetObject().Name();
    const std::string skin = CharacterApparel::BaseSkinName(animal);
    auto& item = ItemTile<UIChar>(
        list, Purchases::AnimalButton(animal),
        {.icon = "cast/" + skin + "/icon", .background = "ui/panels/tile_green", .iconLift = ANIMAL_LIFT});
    item.character = character;
    item.notificationTemplate = NEW_ITEM_BADGE;
    // Relies on ItemTile naming its picture "Icon".
    item.GetObject().FindChild("Icon")->Add<UICharIcon>();
}

void AddAnimalShop(UiNode safeArea, Object& animals) {
    const SidePanel shop = AddSidePanel<UICharShop>(safeArea, {"CharShop", Side::Right, "ui/hud/icon_paw", Hue::Gold});
    // Each direct child must carry a Character, for Require asks for one.
    for (const Object* animal : animals.Children()) AddAnimalTile(shop.list, animal->Require<Character>());

    auto& opener = shop.openButton.GetObject().Add<UICharPanelOpenBtn>();
    opener.notificationTemplate = NEW_ITEMS_BADGE;
    opener.m_notificationSound = AudioClip::Load("Sounds/UI/Notification");
    opener.m_clickSound = AudioClip::Load("Sounds/FX/click");
    shop.openButton.OnClick.Subscribe(&opener, &UICharPanelOpenBtn::PlayClickSound);
}

}  // namespace

void AddPanels(const Hud& hud, Object& animals) {
    AddMainPanel(hud.safeArea);
    AddAnimalShop(hud.safeArea, animals);
}

void AddEconomy(const Hud& hud) {
    AddWallet(hud.canvas.GetObject().GetScene());
    AddConfirmSpendPopup<UIConfirmSpendDiamondsPopup>(hud.canvas);
    AddLevelBar(hud.safeArea);
    // The popup is an argument, so it is made before the bar that receives it.
    AddDiamondsBar(hud.safeArea, AddGetDiamondsPopup(hud.canvas));
}

void AddDebugControls(const Hud& hud) {
    // Stands 90 below the restart button, -150 against -60, both hung from the top.
    Object& cheat = AddRect(hud.safeArea, "Cheat", {anchor::TOP, {0, -150}}).GetObject();
    AddLabel(cheat, "Message", {}, "", {.size = 44, .outline = 5, .outlineColor = palette::CREAM});
    cheat.Add<Cheat>();

    Button& button =
        RoundButton(hud.safeArea, "RestartButton", {anchor::TOP, {0, -60}, "ui/hud/icon_reset", Hue::Blue});
    button.OnClick.Subscribe(&button.GetObject().Add<UIRestart>(), &UIRestart::ResetBoughstead);
}

}  // namespace content
