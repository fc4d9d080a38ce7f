/*
 * Builds the two game sections of the club page and wires their parts to the controllers that fill
 * them. No game is read here: each section hands its controller an empty container and template
 * functions for the cards, pictures or dots. The released games lie in a masked window whose
 * height a toggle changes, and the upcoming ones on a strip inside a masked carousel.
 */
#include "sdk/club/catalogue/CatalogueSections.h"

#include "sdk/club/adapters/SwipeDetector.h"
#include "sdk/club/catalogue/CatalogueLook.h"
#include "sdk/club/catalogue/ReleasedGames.h"
#include "sdk/club/catalogue/UpcomingGames.h"
#include "sdk/club/kit/Effects.h"

namespace ombrelo::club {

using namespace engine;

namespace {

constexpr float GRID_SPACING = 24;
constexpr float CARD_HEIGHT = 390;
constexpr float CARD_ICON = 168;
constexpr float CARD_BUTTON = 56;
constexpr float NEW_BADGE = 52;
constexpr Color CARD_PAPER = PALE_SKY;  // where the game gives no colour
constexpr float PROMO_SHAPE = 2.5f;     // width over height
constexpr float DOT_SIZE = 16;

// The controller calls this once for each released game. Texts start empty and colours are
// defaults, as the card's Setup puts in what the game provides.
SubscriptionGameButtonView& MakeCard(Object& grid) {
    // The children are counted before the new card joins them, so the first card is GameCard_1.
    Button& button =
        AddPlainButton(grid, "GameCard_" + std::to_string(grid.Children().size() + 1), {}, Rounded(CARD_PAPER));
    auto& card = button.GetObject().Add<SubscriptionGameButtonView>();
    card.button = button;
    card.backgroundImage = button.GetObject().Require<Image>();
    button.OnClick.Subscribe(&card, &SubscriptionGameButtonView::OnButtonClick);

    // The offset is to the icon's centre: 22 of margin plus half of 168 gives 106, so the icon
    // covers 22 to 190 units below the card's top.
    card.heroImage = AddImage(button, "Icon", {anchor::TOP, {0, -22 - CARD_ICON / 2}, Vec2(CARD_ICON)},
                              {.sprite = "club/media/star", .color = Rgb(0xffb52e), .preserveAspect = true});
    card.heroImage->raycastTarget = false;
    card.labelText = AddLabel(button, "Title", {anchor::TOP_EDGE, {0, -CARD_ICON - 40}, {-40, 40}}, "",
                              {.size = 27, .color = INK, .wrap = false, .minSize = 18});
    card.descriptionText = AddLabel(button, "Subtitle", {anchor::TOP_EDGE, {0, -CARD_ICON - 84}, {-40, 56}}, "",
                                    Aligned({.size = 20, .color = INK, .bold = false, .minSize = 15}, Align::Top));
    // The whole card is one button, so nothing on top of it may catch the tap.
    for (Label* label : {card.labelText.Get(), card.descriptionText.Get()}) label->raycastTarget = false;

    // Below the subtitle, which may take two lines in a narrow column.
    Image& go = AddImage(button, "ButtonImage",
                         {anchor::BOTTOM_RIGHT, {-20 - CARD_BUTTON / 2, 20 + CARD_BUTTON / 2}, Vec2(CARD_BUTTON)},
                         {"ui/shapes/disc", INK});
    go.raycastTarget = false;
    AddMediaIcon(go, "next", CARD_BUTTON / 2, WHITE);
    card.buttonImage = go;

    // Built for every card; Setup shows or hides it by the game's own flag.
    Image& badge = AddImage(button, "NewIndicator",
                            {anchor::TOP_RIGHT, {-18 - NEW_BADGE / 2, -18 - NEW_BADGE / 2}, Vec2(NEW_BADGE)},
                            {"ui/shapes/disc", CORAL});
    badge.raycastTarget = false;
    AddMediaIcon(badge, "star", NEW_BADGE * 0.6f, WHITE);
    badge.GetObject().Add<PulsateButton>();
    card.newIndicator = badge.GetObject();
    return card;
}

Button& AddWideButton(UiNode parent, std::string name, const std::string& key, const std::string& icon) {
    Button& button = AddPillButton(parent, std::move(name), {key, "", SAND, INK});
    AddMediaIcon(button, icon, BUTTON_HEIGHT * 0.45f, INK);
    return button;
}

}  // namespace

void AddReleasedGamesSection(const Page& page) {
    const RectTransform& section = page.AddSection("GamesGroup");
    AddHeadline(section, "games_upper_text", "games_lower_text");

    const int columns = page.portrait ? 2 : 3;
    // The gaps come off before the division. A page 1000 wide gives (1000 - 24) / 2 = 488 in
    // portrait and (1000 - 48) / 3, about 317, in landscape.
    const float cell = (page.Width() - GRID_SPACING * float(columns - 1)) / float(columns);
    RectTransform& area = AddRect(section, "GamesArea");
    area.GetObject().Add<Mask>();
    // One card's height is only a start. The controller's Setup works out the contracted and
    // expanded heights once it knows the number of rows.
    FixSize(area, {-1, CARD_HEIGHT});
    // Far taller than the window and cut by its mask, so opening the window uncovers rows that
    // already stand in their places.
    RectTransform& gridRect = AddRect(area, "Grid", {anchor::TOP_EDGE, {}, {0, 4000}});
    auto& grid = gridRect.GetObject().Add<GridLayoutGroup>(
        GridLayoutDef{.cellSize = {cell, CARD_HEIGHT}, .spacing = Vec2(GRID_SPACING), .columns = columns});

    auto& toggle = area.GetObject().Add<ToggleHeight>();
    toggle.target = area;

    RectTransform& buttons = AddRow(section, "ShowMoreLess", Stretch(), Snug(0));
    auto& showMoreLess = buttons.GetObject().Add<ShowMoreLessButtonView>();
    showMoreLess.scrollRect = page.scroll;
    showMoreLess.toggleHeight = toggle;
    Button& more = AddWideButton(buttons, "ShowMoreButton", "btn_show_more_v2", "more");
    Button& less = AddWideButton(buttons, "ShowLessButton", "btn_show_less_v2", "less");
    showMoreLess.showMoreGroup = more.GetObject();
    showMoreLess.showLessGroup = less.GetObject();
    // Both buttons call the same Toggle, because ShowMoreLessButtonView shows just the one that
    // fits the current state.
    more.OnClick.Subscribe(&toggle, &ToggleHeight::Toggle);
    less.OnClick.Subscribe(&toggle, &ToggleHeight::Toggle);

    // The controller's Setup does nothing without the template, the grid and the toggle, so these
    // three must be set before it runs.
    auto& controller = gridRect.GetObject().Add<ReleasedSubscriptionGameButtonController>();
    controller.cardTemplate = MakeCard;
    controller.grid = grid;
    controller.toggleHeight = toggle;
    controller.showMoreLess = showMoreLess;
    controller.section = section.GetObject();
}

void AddUpcomingGamesSection(const Page& page) {
    const float inner = page.Width() - 72;
    // Rounded to a whole height: a page 1000 wide leaves 928 inside, and 928 / 2.5 = 371.2 becomes
    // 371.
    const Vec2 view{inner, std::round(inner / PROMO_SHAPE)};
    const RectTransform& panel = page.AddPanel("UpcomingGroup", PALE_PLUM);
    AddHeadline(panel, "upcoming_games_upper_text", "upcoming_games_lower_text");

    RectTransform& window = AddRect(panel, "Carousel");
    // The mask takes its shape from the graphic on the same object, the rounded image added next,
    // so the pictures get round corners.
    window.GetObject().Add<Mask>(MaskShape::Graphic);
    window.GetObject().Add<Image>(Rounded(WHITE, 22));
    FixSize(window, view);
    auto& swipe = window.GetObject().Add<SwipeDetector>();
    window.GetObject().Add<PropagateDrag>().scrollView = page.scroll;

    // The pivot is the middle of the left edge, so the strip's x is the place of its left side.
    RectTransform& strip = AddRect(window, "Strip", {anchor::LEFT, {}, view, Vec2(0, 0.5f)});
    RectTransform& dots = AddRow(panel, "Dots", Stretch(), Snug(12));

    auto& carousel = window.GetObject().Add<UpcomingSubscriptionGameController>();
    carousel.viewHolder = strip;
    carousel.pointHolder = dots;
    carousel.swipeDetector = swipe;
    carousel.section = panel.GetObject();
    // The size is captured by value because the controller keeps the function after this one has
    // returned.
    carousel.viewTemplate = [view](Object& parent) -> UpcomingSubscriptionGameView& {
        Image& picture = AddImage(parent, "UpcomingGame", {anchor::LEFT, {}, view, Vec2(0, 0.5f)}, {.color = SAND});
        picture.raycastTarget = false;
        auto& shown = picture.GetObject().Add<UpcomingSubscriptionGameView>();
        shown.rawImage = picture;
        // The pivot is the lower left corner, which stays 24 units from the picture's edges while
        // the tag grows to the right and upwards.
        RectTransform& tag = AddRow(picture, "Tag", {anchor::BOTTOM_LEFT, {24, 24}, {}, Vec2(0)}, Snug(0, {22, 8}));
        tag.GetObject().Add<Image>(Rounded(Rgb(0xffffff, 0.92f), 24)).raycastTarget = false;
        // The title is empty at this point and does not wrap, so the tag must take its size from
        // the text that comes later.
        tag.GetObject().Add<ContentSizeFitter>(FitAxes::Both);
        shown.titleText = AddLabel(tag, "GameTitle", {}, "", {.size = 26, .color = PLUM, .wrap = false});
        shown.titleText->raycastTarget = false;
        return shown;
    };
    carousel.dotTemplate = [](Object& parent) -> OnOffPointView& {
        Image& dot = AddImage(parent, "Dot", {}, {"ui/shapes/disc", LINE});
        FixSize(dot, Vec2(DOT_SIZE));
        auto& view = dot.GetObject().Add<OnOffPointView>();
        view.image = dot;
        view.onColor = PLUM;
        view.offColor = LINE;
        view.transitionTime = 0.4f;
        return view;
    };
}

}  // namespace ombrelo::club
