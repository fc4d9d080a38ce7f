/*
 * Builds the club screen's scrolling page with its hero, video and questions sections, and defines
 * the small components that fit them to the sign-in state and the translations. AddPage comes
 * first, since the Page it returns carries the scroll view and the orientation that the section
 * builders work from. Sections join one column in the scroll view's content, so the order of the
 * calls is their order on the screen. Once built, the components react to events by themselves.
 */
#include "sdk/club/page/ClubPage.h"

#include "platform/base/Strings.h"
#include "platform/scene/Object.h"
#include "sdk/club/account/AuthenticationData.h"
#include "sdk/club/adapters/ObjectEvents.h"
#include "sdk/club/texts/SubscriptionLocalizationManager.h"
#include "sdk/club/video/VideoActionsController.h"
#include "sdk/club/video/VideoArea.h"

namespace ombrelo::club {

using namespace engine;

namespace {

constexpr float SECTION_GAP = 36;
constexpr float END_MARGIN = 24;
constexpr float SECTION_SPACING = 20;
constexpr Insets PANEL_PADDING{36, 26};

}  // namespace

RectTransform& Page::AddSection(std::string name, Insets padding) const {
    return AddColumn(*scroll.content, std::move(name), Stretch(), Stack(SECTION_SPACING, padding));
}

RectTransform& Page::AddPanel(std::string name, Color color) const {
    RectTransform& panel =
        AddColumn(*scroll.content, std::move(name), Stretch(), Stack(SECTION_SPACING, PANEL_PADDING));
    // The image sits on the column's own object, so its colour also covers the padding of 36 at
    // the sides and 26 above and below.
    panel.GetObject().Add<Image>(Rounded(color));
    return panel;
}

Page AddPage(UiNode parent, const RectDef& rect, bool portrait) {
    ScrollView& scroll = AddScrollView(parent, "Page", rect, {.layout = Stack(SECTION_GAP)});
    // The negative height shortens the bar by 48 in all against the edge it stretches along.
    AddScrollbar(scroll, "Scrollbar", {anchor::RIGHT_EDGE, {-6, 0}, {8, -2 * END_MARGIN}}, scroll,
                 {.track = {.color = CLEAR}, .handle = Rounded(LINE, 4)});

    // However broad the window is, the sections keep their width and the margins take the rest.
    const Page page{scroll, portrait};
    // For a page 1200 wide, a window of 1600 gives margins of 200, and a window of 1000 gives 0
    // rather than a negative padding. The page is captured by value because the subscription
    // outlives this function.
    const auto centre = [page] {
        const float margin = std::max(page.scroll.GetRect().Width() - page.Width(), 0.0f) / 2;
        page.scroll.content->GetObject().Require<LayoutGroup>().SetPadding({margin, END_MARGIN});
    };
    scroll.GetObject().Add<OnRectTransformDimensionsChanged>().onChanged.Subscribe(&scroll, centre);
    // Sets the margins for the present size, without waiting for a change to report one.
    centre();
    return page;
}

}  // namespace ombrelo::club

namespace ombrelo::club {

using namespace engine;

namespace {

constexpr float HERO_ICON = 150;
constexpr std::array HERO_PICTURES{"furniture/Slide/icon", "furniture/Telescope/icon", "furniture/Dino/icon"};
constexpr float VIDEO_SHAPE = 9.0f / 16;  // height over width
// Narrower than the page in landscape, so that the whole video and its bar fit below the header.
constexpr float VIDEO_WIDTH_LANDSCAPE = 960;
// The still before the film: toys of the house on two hills, either side of the play button, in shares of the video's
// width.
constexpr std::array POSTER_PICTURES{"furniture/Baloons/icon", "furniture/Radio/icon"};
constexpr float POSTER_PICTURE = 0.2f;
constexpr float POSTER_HILL = 0.9f;
constexpr float VIDEO_BAR = 72;

}  // namespace

void AddHeroSection(const Page& page) {
    const RectTransform& panel = page.AddPanel("HeroGroup", PALE_SKY);
    panel.GetObject().Add<HeroImageGroup>();
    RectTransform& pair = AddPair(panel, "Halves", page.portrait, 28);
    RectTransform& words = AddColumn(pair, "HeroText", Stretch(), Stack(8));
    FillWidth(words);
    words.GetObject().Add<HeroImageTextHolder>();
    const Align align = page.portrait ? Align::Center : Align::Left;
    AddHeadline(words, "hero_upper_text", "hero_lower_text", align);
    AddText(words, "Description", "hero_body", Aligned(BODY, align));

    RectTransform& pictures = AddRow(pair, "HeroImage", Stretch(), Snug(12));
    for (const char* picture : HERO_PICTURES) {
        Image& disc = AddImage(pictures, "Disc", {}, {"ui/shapes/disc", WHITE});
        FixSize(disc, Vec2(HERO_ICON));
        // The inset of 18 leaves the picture 150 - 2 * 18 = 114 across, clear of the disc's rim.
        AddImage(disc, "Picture", Stretch(18), {.sprite = picture, .preserveAspect = true}).raycastTarget = false;
    }
}

void AddPoster(Image& thumbnail, float width) {
    // Sizes and positions are shares of the width, so the poster looks alike in both orientations.
    // At a width of 960 a hill is 864 across and a toy 192.
    const float hill = width * POSTER_HILL;
    for (const float x : {0.2f, 0.85f}) {
        Image& image = AddImage(thumbnail, "Hill", {anchor::BOTTOM_LEFT, {width * x, -hill * 0.2f}, Vec2(hill)},
                                {"ui/shapes/disc", x < 0.5f ? Rgb(0xb8e48a) : Rgb(0x9bdc5a)});
        image.raycastTarget = false;
    }
    const float picture = width * POSTER_PICTURE;
    for (std::size_t i = 0; i < POSTER_PICTURES.size(); ++i) {
        // The two toys come to 0.22 and 0.78 of the width, equally far from the middle. A third in
        // the list would land at 1.34, outside the video, so the step has to change with the
        // number of pictures.
        const float x = width * (0.22f + 0.56f * float(i));
        Image& image = AddImage(thumbnail, "Toy", {anchor::BOTTOM_LEFT, {x, hill * 0.27f + picture / 2}, Vec2(picture)},
                                {.sprite = POSTER_PICTURES[i], .preserveAspect = true});
        image.raycastTarget = false;
    }
}

void AddVideoSection(const Page& page) {
    const float width = page.portrait ? page.Width() : VIDEO_WIDTH_LANDSCAPE;
    // The side padding is what narrows the video: a page 1200 wide in landscape gets (1200 - 960)
    // / 2 = 120 on each side, and in portrait it is 0.
    const RectTransform& section = page.AddSection("VideoSection", {(page.Width() - width) / 2, 0});
    RectTransform& group = AddRect(section, "VideoGroup");
    // The height is fixed from the width, 960 * 9 / 16 = 540 in landscape.
    FixSize(group, {-1, width * VIDEO_SHAPE});
    group.GetObject().Add<Image>(Rounded(Rgb(0x2b1d33)));
    // The mask takes its shape from the rounded image just added, and cuts off the hills where
    // they reach past the edges.
    group.GetObject().Add<Mask>(MaskShape::Graphic);

    auto& controller = group.GetObject().Add<VideoActionsController>();
    controller.parts.videoPlayer = group.GetObject().Add<VideoPlayer>();
    controller.rootScrollRect = page.scroll;
    controller.groupRootRT = group;
    controller.videoGroupAspectRatio = VIDEO_SHAPE;

    // Until the first frame: a soft sky in our colours.
    Image& thumbnail = AddImage(group, "Thumbnail", Stretch(), {.color = WHITE});
    thumbnail.raycastTarget = false;
    thumbnail.cornerColors = CornerColors{Rgb(0xb9a7ef), Rgb(0xe1d8fa), Rgb(0xd3effb), Rgb(0x9fd6f0)};
    controller.thumbnail = thumbnail;
    AddPoster(thumbnail, width);
    const VideoButtons buttons = AddVideoArea(group, controller.parts, "Video", VIDEO_BAR);
    buttons.area.OnClick.Subscribe(&controller, &VideoActionsController::OnClickableAreaClicked);
    buttons.play.OnClick.Subscribe(&controller, &VideoActionsController::TogglePlayVideo);
    buttons.centerPlay.OnClick.Subscribe(&controller, &VideoActionsController::TogglePlayVideo);
    buttons.sound.OnClick.Subscribe(&controller, &VideoActionsController::ToggleMuteAudio);
    buttons.fullscreen.OnClick.Subscribe(&controller, &VideoActionsController::ToggleFullscreen);
    // The thumbnail stands under the frames' image, which is off until the video starts.
    thumbnail.GetObject().SetSiblingIndex(0);
}

void AddFaqSection(const Page& page) {
    const RectTransform& panel = page.AddPanel("FaqGroup", SAND);
    AddText(panel, "Title", "faq_header", Aligned(HEADING, page.portrait ? Align::Center : Align::Left));
    Label& answers = AddLabel(panel, "Answers", Stretch(), "", Aligned(BODY, Align::Left));
    // The label is made empty, and this component fills it when it is enabled.
    answers.GetObject().Add<FAQTextView>().text = answers;
}

}  // namespace ombrelo::club

namespace ombrelo {

void FAQTextView::OnEnable() {
    // AddFaqSection sets `text` only after adding the component, so an enabling before that has
    // nothing to fill.
    if (!text) return;
    const std::string answers = SubscriptionLocalizationManager::Instance().current_translations["faq_body_v3_android"];
    // The translation writes a line break as a backslash followed by an n. Each such pair becomes
    // a real line break here.
    text->SetText(engine::ReplaceAll(answers, "\\n", "\n"));
    // A configuration without answers leaves no empty panel behind.
    if (engine::Object* panel = GetObject().Parent()) panel->SetActive(!answers.empty());
}

void HeroImageGroup::OnCreate() {
    // Subscribed once on creation and not on enabling, because Apply switches this very object
    // off. The subscription has to last while the object is inactive, or signing out could not
    // bring the panel back.
    AuthenticationData::OnSignedInStateChanged.Subscribe(this, [this](bool) { Apply(); });
}

void HeroImageGroup::Apply() {
    // Reads the state itself rather than the event's flag, so it gives the right result whoever
    // calls it.
    GetObject().SetActive(!AuthenticationData::signed_in());
}

void HeroImageTextHolder::OnCreate() {
    // Switches just the column of words that carries this component, whereas HeroImageGroup
    // switches the panel around it.
    AuthenticationData::OnSignedInStateChanged.Subscribe(
        this, [this](bool) { GetObject().SetActive(!AuthenticationData::signed_in()); });
}

}  // namespace ombrelo
