/*
 * Builds the game detail screen for portrait and landscape with one function. Build makes the
 * canvas, the sliding holder and the content, and then arranges the same pictures, words and
 * browsing row in one of two ways. Each helper stores the parts it makes in the screen manager and
 * subscribes the manager's handlers to the buttons. The manager is therefore added before any
 * helper runs, and it need not know which layout it drives.
 */
#include "sdk/club/catalogue/GamesScene.h"

#include "sdk/club/catalogue/CatalogueLook.h"
#include "sdk/club/catalogue/SubscriptionGamesScreenManager.h"
#include "sdk/club/kit/Frames.h"
#include "sdk/club/navigation/SubscriptionManager.h"

namespace ombrelo::club {

using namespace engine;

namespace {

constexpr int SCREEN_ORDER = 110;  // over the club screen, under its popups
constexpr float MARGIN = 28;
constexpr float PADDING = 32;
constexpr float ROUND_BUTTON = 88;
constexpr float PLAY_BADGE = 76;

// Sizes in canvas units that differ between the orientations.
struct Measures {
    Vec2 hero;
    Vec2 side;  // the video thumbnail or the special picture
};

// In landscape the two pictures stand one above the other, with the browsing row below them.
constexpr Measures LANDSCAPE{{560, 315}, {270, 152}};
// All four sizes are 16:9 in whole units: 600 * 9 / 16 = 337.5 becomes 338, and 420 * 9 / 16 =
// 236.25 becomes 236.
constexpr Measures PORTRAIT{{600, 338}, {420, 236}};

// Returns the inner image, which the manager fills. The frame around it gives the rounded shape
// and cuts the picture to it, and neither takes raycasts, so a button behind them gets the tap.
Image& AddPicture(UiNode parent, std::string name, Vec2 size) {
    Object& frame = AddImage(parent, name + "Frame", {.size = size}, Rounded(Rgb(0xffffff, 0.6f))).GetObject();
    frame.Require<Image>().raycastTarget = false;
    frame.Add<Mask>(MaskShape::Graphic);
    FixSize(frame, size);
    // Starts clear, so that only the pale frame shows while there is no picture. ShowGameImage
    // sets the sprite and the white colour together.
    Image& picture = AddImage(frame, std::move(name), Stretch(), {.color = CLEAR, .preserveAspect = false});
    picture.raycastTarget = false;
    return picture;
}

/// The video's picture with a play badge on it, or the special picture with its words beside it.
void AddSidePictures(SubscriptionGamesScreenManager& screen, UiNode column, const Measures& size, bool portrait) {
    // The button itself is invisible and serves as the tap area, with exactly the size of the
    // picture on it.
    Button& video = AddPlainButton(column, "VideoThumbnailButton", {}, {.color = CLEAR});
    FixSize(video, size.side);
    screen.videoThumbnailGroup = video.GetObject();
    screen.videoThumbnailImage = AddPicture(video, "VideoThumbnail", size.side);
    // Added after the thumbnail, so that it is drawn over it.
    Image& badge = AddImage(video, "PlayBadge", {.size = Vec2(PLAY_BADGE)}, {"ui/shapes/disc", Rgb(0xffffff, 0.92f)});
    badge.raycastTarget = false;
    AddMediaIcon(badge, "play", PLAY_BADGE / 2, PLUM);
    video.OnClick.Subscribe(&screen, &SubscriptionGamesScreenManager::VideoThumbnailButtonClicked);

    // Picture and words share one group, so the manager can show or hide them together.
    RectTransform& special = AddPair(column, "SpecialContent", portrait, 20);
    screen.specialContentGroup = special.GetObject();
    Button& open = AddPlainButton(special, "SpecialContentButton", {}, {.color = CLEAR});
    FixSize(open, size.side);
    screen.specialImage = AddPicture(open, "SpecialImage", size.side);
    open.OnClick.Subscribe(&screen, &SubscriptionGamesScreenManager::SpecialContentButtonClicked);
    RectTransform& words = AddColumn(special, "SpecialWords", Stretch(), Stack(6));
    // In landscape the words take the width that the picture leaves in the row.
    if (!portrait) FillWidth(words);
    const Align align = portrait ? Align::Center : Align::Left;
    // This text comes from a fixed key, while the description starts empty and waits for the
    // game's own words.
    screen.specialSubtitleText = &AddText(words, "SpecialSubtitle", "hero_upper_text", Aligned(HEADING, align));
    screen.specialDescriptionText = AddLabel(words, "SpecialDescription", Stretch(), "", Aligned(BODY, align));
}

void AddWords(SubscriptionGamesScreenManager& screen, UiNode column, bool portrait) {
    const Align align = portrait ? Align::Center : Align::Left;
    screen.subtitleText = AddLabel(column, "GameSubtitle", Stretch(), "", Aligned(OVERLINE, align));
    screen.titleText = AddLabel(column, "GameTitle", Stretch(), "", Aligned(TITLE, align));
    screen.descriptionText = AddLabel(column, "GameDescription", Stretch(), "", Aligned(BODY, align));
    Button& download = AddPillButton(column, "DownloadButton", {"subscription_games_screen_download_btn", "", MINT});
    download.OnClick.Subscribe(&screen, &SubscriptionGamesScreenManager::DownloadButtonClicked);
}

void AddBrowsing(SubscriptionGamesScreenManager& screen, UiNode parent) {
    RectTransform& row = AddRow(parent, "Browse", Stretch(), Snug(24));
    Button& previous = AddMediaButton(row, "PreviousGameButton", ROUND_BUTTON, "previous", WHITE, INK);
    previous.OnClick.Subscribe(&screen, &SubscriptionGamesScreenManager::PreviousGameButtonClicked);
    AddText(row, "PreviousLabel", "subscription_games_screen_prev_btn", Aligned(CAPTION, Align::Left));
    // An empty filler that takes the spare width, which pushes "previous" to the left end of the
    // row and "next" to the right end.
    FillWidth(AddRect(row, "Gap"));
    AddText(row, "NextLabel", "subscription_games_screen_next_btn", Aligned(CAPTION, Align::Right));
    Button& next = AddMediaButton(row, "NextGameButton", ROUND_BUTTON, "next", WHITE, INK);
    next.OnClick.Subscribe(&screen, &SubscriptionGamesScreenManager::NextGameButtonClicked);
}

void Build(Object& root, bool portrait) {
    Canvas& canvas = AddClubCanvas(root, portrait, SCREEN_ORDER);
    auto& screen = root.Add<SubscriptionGamesScreenManager>();
    screen.areaGroup = root.Add<CanvasGroup>();
    // Added first, so it lies behind everything else. It is outside the holder and stays in place
    // when the holder slides.
    AddImage(canvas, "Dimmer", Stretch(), {.color = DIMMER});

    const RectTransform& safeArea = AddSafeArea(canvas);
    // Background, content and close button are all children of this, so they slide as one.
    screen.slidingHolder = AddRect(safeArea, "Holder", Stretch(MARGIN));
    screen.roundedBackground = AddImage(*screen.slidingHolder, "Background", Stretch(), Rounded(WHITE));
    Object& content = AddRect(*screen.slidingHolder, "Content", Stretch(PADDING)).GetObject();
    // Covers the pictures, words and browsing row but not the background or the close button,
    // which a change to this group leaves as they are. The group on the root covers the whole
    // screen.
    screen.contentGroup = content.Add<CanvasGroup>();

    const Measures& size = portrait ? PORTRAIT : LANDSCAPE;
    if (portrait) {
        // The lower inset of 88 + 16 = 104 keeps the column clear of the browsing row. With the
        // upper inset of 96 and the padding of 32 the column starts 128 units below the holder's
        // top, under the close button, which ends at 50 + 36 = 86.
        ScrollView& scroll = AddScrollView(content, "Scroll", Stretch({0, ROUND_BUTTON + 8, 0, ROUND_BUTTON + 16}),
                                           {.layout = Stack(20)});
        RectTransform& column = *scroll.content;
        screen.heroImage = AddPicture(column, "HeroImage", size.hero);
        AddWords(screen, column, true);
        AddSidePictures(screen, column, size, true);
        // A child of the content and not of the column, so it stays in view while the column
        // scrolls.
        AddBrowsing(screen, AddRect(content, "Bottom", {anchor::BOTTOM_EDGE, {}, {0, ROUND_BUTTON}}));
    } else {
        RectTransform& halves = AddRow(content, "Halves", Stretch({0, 0, 0, ROUND_BUTTON + 16}), Snug(PADDING));
        RectTransform& pictures = AddColumn(halves, "Pictures", Stretch(), Snug(20, {}, Align::TopLeft));
        // Only the width is fixed, at the hero picture's 560; the words get the rest of the row.
        FixSize(pictures, {size.hero.x, -1});
        screen.heroImage = AddPicture(pictures, "HeroImage", size.hero);
        AddSidePictures(screen, pictures, size, false);
        // The padding of one round button at the top keeps the words out from under the close
        // button in that corner.
        RectTransform& words = AddColumn(halves, "Information", Stretch(), Stack(14, {0, ROUND_BUTTON, 0, 0}));
        FillWidth(words);
        AddWords(screen, words, false);
        AddBrowsing(screen, AddRect(content, "Bottom", {anchor::BOTTOM_EDGE, {}, {0, ROUND_BUTTON}}));
    }

    Button& close = AddIconButton(*screen.slidingHolder, "CloseButton", {anchor::TOP_RIGHT, {-50, -50}, Vec2(72)},
                                  "close", SAND, INK);
    close.OnClick.Subscribe(&screen, &SubscriptionGamesScreenManager::Close);
}

}  // namespace

void RegisterGamesScenes() {
    RegisterScenePair(SubscriptionManager::GAMES_SCENE, "SubscriptionGamesScreen", Build);
}

}  // namespace ombrelo::club
