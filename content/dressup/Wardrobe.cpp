/*
 * Builds the wardrobe at the foot of the dress-up screen: a row of category tabs above one tray of
 * articles. `RegisterArticles` makes a template for each article that the animals' skeleton has a
 * skin for, and each tab lists the paths of its own templates. All tabs share the one
 * `ItemsContent`, whose row also holds the take-off tile. Paths, tile sizes and lists all come
 * from `ArticlesOf`, so they agree as long as it gives the same articles in the same order.
 */
#include "content/dressup/Wardrobe.h"

#include "content/economy/Ornaments.h"
#include "content/kit/Buttons.h"
#include "content/panels/Tiles.h"
#include "game/screens/dressup/Categories.h"

namespace content {

namespace {

constexpr std::size_t FREE_ARTICLES = 2;  // of each category; the others open for an ad

constexpr float LARGEST_TILE = 124;
constexpr float TILE_GAP = 8;
constexpr float LOCK_SCALE = 0.72f;
constexpr float WIDEST_ROW = 960;  // clear of the button in the corner
constexpr float ROW_Y = 68;
constexpr float TRAY_MARGIN = 25;
constexpr float TRAY_HEIGHT = 172;
constexpr float TRAY_Y = 64;

constexpr Vec2 TAB_SIZE{102, 96};
constexpr float TAB_STEP = 104;
constexpr float TAB_Y = 174;
constexpr float ACTIVE_TAB_RISE = 10;

constexpr auto TOWARDS_RING = UIItem::SpawnSwipeDirection::UP;

std::vector<const Skin*> ArticlesOf(const ApparelCategory& category) {
    return CharacterApparel::ArticlesOf(SkeletonData::Load("animal"), category.id);
}

/// "dressUpHat/hat_0", whose instances are called "hat_0".
std::string TemplatePath(const ApparelCategory& category, std::size_t id) {
    return std::string(category.skinGroup) + "_" + std::to_string(id);
}

/// The take-off button and the articles of the largest category.
float TilesInRow() {
    std::size_t most = 0;
    for (const ApparelCategory& category : APPAREL_CATEGORIES) most = std::max(most, ArticlesOf(category).size());
    return float(most + 1);
}

float TileSize() {
    // An equal share of the row less the gap. Eight tiles would get 960 / 8 - 8 = 112; seven would
    // get 129, which is cut to 124.
    return std::min(LARGEST_TILE, WIDEST_ROW / TilesInRow() - TILE_GAP);
}

/// Turns the tile of an article gold, and ticks it, while the animal in front wears it.
class WornMarks : public Component {
public:
    explicit WornMarks(Carousel& carousel) : m_carousel(carousel) {}

private:
    void OnLateFrame() override {
        for (Object* tile : GetObject().Children()) {
            Object* tick = tile->FindChild("Worn");
            // The take-off tile has no "Worn" child and is passed over here, before its item is
            // looked at.
            if (!tick || !tile->IsActive()) continue;
            const auto& item = tile->Require<DressupItem>();
            const bool worn = m_carousel->CurrentChar().WornArticle(CategoryIds(item.CategoryId())) == item.ItemId();
            tick->SetActive(worn);
            // A default `SpriteId` lifts the override, so the tile gets its usual picture back.
            tile->Require<Image>().overrideSprite = worn ? m_wornTile : SpriteId();
        }
    }

    Ref<Carousel> m_carousel;
    SpriteId m_wornTile = "ui/panels/tile_active";
};

/// The locks are drawn for the larger tiles of the house, and would hide half the article.
class ShrinksLock : public Component {
    void OnStart() override {
        auto* lock = GetObject().InChildren<LockBase>();
        // A tile without a lock stays as it is.
        if (!lock) return;
        auto& rect = RectTransform::Of(lock->GetObject());
        // The distance from the anchor shrinks with the lock, so that it keeps its place in the
        // corner: 50 becomes 36. This runs once, at the start, so the factor is not applied twice.
        rect.SetAnchoredPosition(rect.AnchoredPosition() * LOCK_SCALE);
        lock->GetObject().SetLocalScale(Vec3(LOCK_SCALE));
    }
};

// The skin needs at least one sheet, since the first one names the icon.
void BuildArticle(Object& tile, const Skin& skin, bool isFree) {
    MakeTile(tile, {.icon = skin.sheets.front() + "/icon", .size = TileSize()});
    tile.Add<DressupItem>(TOWARDS_RING).watchAdToUnlock = !isFree;
    tile.Add<ShrinksLock>();

    Image& tick = AddPicture(tile, "Worn", {anchor::TOP_RIGHT, {-20, -20}, Vec2(48)}, "ui/hud/button_mint");
    AddPicture(tick, "Tick", {.size = Vec2(32)}, "ui/hud/icon_check");
    // Hidden until `WornMarks` finds the article on the animal in front.
    tick.GetObject().SetActive(false);
}

Category& AddTab(UiNode tabs, const ApparelCategory& category) {
    const std::string name(category.name);
    // Centres the tabs on the middle of the screen, which needs ids that count up from 0. Five
    // categories would stand at -208, -104, 0, 104 and 208.
    const float x = (float(category.id) - float(APPAREL_CATEGORIES.size() - 1) / 2) * TAB_STEP;
    Object& tab = AddImage(tabs, "Category_" + name, {anchor::BOTTOM, {x, TAB_Y}, TAB_SIZE}, {"dressup/wardrobe/tab"})
                      .GetObject();
    tab.Add<Squash>("");

    auto& behaviour = tab.Add<Category>();
    behaviour.categoryId = int(category.id);
    // Added before the icon, so that the icon is drawn over it. The negative inset lets it stand
    // 10 higher than the tab.
    behaviour.m_activeItemBg =
        AddImage(tab, "Active", Stretch({0, -ACTIVE_TAB_RISE, 0, 0}), {"dressup/wardrobe/tab_active"}).GetObject();
    AddPicture(tab, "Icon", {.position = {0, 9}, .size = Vec2(62)}, "dressup/wardrobe/" + name);

    // These paths must be the ones that `RegisterArticles` uses, so both count through
    // `ArticlesOf` from 0.
    for (std::size_t id = 0, count = ArticlesOf(category).size(); id < count; ++id)
        behaviour.itemTemplates.emplace_back(TemplatePath(category, id));
    return behaviour;
}

ItemsContent& AddTray(UiNode wardrobe) {
    // Counts a gap for each tile. Eight tiles of 112 make a row of 960 and a tray of 1010.
    const float rowWidth = TilesInRow() * (TileSize() + TILE_GAP);
    AddImage(wardrobe, "Tray", {anchor::BOTTOM, {0, TRAY_Y}, {rowWidth + 2 * TRAY_MARGIN, TRAY_HEIGHT}},
             {"dressup/wardrobe/tray"});
    Object& row =
        AddRow(wardrobe, "Items", {anchor::BOTTOM, {0, ROW_Y}, {rowWidth, LARGEST_TILE}}, {.spacing = TILE_GAP})
            .GetObject();

    // Made with the row, so it comes before any article.
    Object& takeOff = row.AddChild("TakeOff");
    MakeTile(takeOff, {.icon = "ui/hud/icon_take_off", .size = TileSize()});
    takeOff.Add<DressupItem>(TOWARDS_RING);
    return row.Add<ItemsContent>();
}

}  // namespace

void RegisterArticles() {
    for (const ApparelCategory& category : APPAREL_CATEGORIES) {
        const std::vector<const Skin*> skins = ArticlesOf(category);
        for (std::size_t id = 0; id < skins.size(); ++id) {
            // The template keeps a reference to the skin itself, not to the local list, so the
            // skeleton's data has to outlive it. Ids 0 and 1 are free; from 2 on, an article opens
            // for an ad.
            Template::Register(TemplatePath(category, id), [&skin = *skins[id], id](Object& tile) {
                BuildArticle(tile, skin, id < FREE_ARTICLES);
            });
        }
    }
}

void AddWardrobe(UiNode safeArea, Carousel& carousel) {
    RectTransform& wardrobe = AddRect(safeArea, "Wardrobe");

    // The tabs come first, because their feet go behind the tray.
    Object& tabs = AddRect(wardrobe, "Categories").GetObject();
    tabs.Add<AudioSource>();
    tabs.Add<CategoriesContent>().m_selectSound = AudioClip::Load("Sounds/UI/TabSelect");

    ItemsContent& items = AddTray(wardrobe);
    items.GetObject().Add<WornMarks>(carousel);
    // The tabs are filled only now, because each one needs the row that `AddTray` made.
    for (const ApparelCategory& category : APPAREL_CATEGORIES) AddTab(tabs, category).m_itemsContent = items;
}

}  // namespace content
