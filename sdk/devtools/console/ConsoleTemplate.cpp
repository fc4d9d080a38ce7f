// The objects of the console and of its built-in tabs.
#include "sdk/core/selftest/IntegrationTestController.h"
#include "sdk/devtools/DebugConsole.h"
#include "sdk/devtools/console/ActionButton.h"
#include "sdk/devtools/console/Console.h"
#include "sdk/devtools/kit/ConsoleRows.h"
#include "sdk/devtools/logs/ContentSDKDebugging.h"
#include "sdk/devtools/snapshots/ContentSavedData.h"
#include "sdk/devtools/tabs/ContentAB.h"
#include "sdk/devtools/tabs/ContentGeneral.h"
#include "sdk/devtools/tabs/ContentIntegrationTest.h"

namespace ombrelo {

using namespace engine;
using namespace console_look;

namespace {

constexpr int CANVAS_ORDER = 29000;  // over the game, and under the ads and the list of an open dropdown
constexpr Vec2 CANVAS_SIZE{1024, 576};
// Positions are those of the centre, so this area reaches from the top edge down to 48. The unlock
// field, centred at 78 and 50 high, starts at 53, which keeps taps on the area off the field.
constexpr RectDef TAP_AREA{anchor::TOP, {0, -24}, {96, 48}};
constexpr RectDef COMMAND_LINE{anchor::BOTTOM_EDGE, {}, {0, Console::BOTTOM_MARGIN}};
constexpr RectDef UNLOCK_FIELD{anchor::TOP, {0, -78}, {280, Console::BOTTOM_MARGIN}};
constexpr Vec2 BAR_BUTTON{84, 52};
// Half of the button's width is added because its position is that of its centre; what remains at
// the edge is the margin.
constexpr float BAR_BUTTON_INSET = MARGIN + BAR_BUTTON.x / 2;
// This leaves room for a button with a margin on both sides, so the text between the two buttons
// touches neither.
constexpr float INFO_INSET = BAR_BUTTON.x + 2 * MARGIN;
constexpr float INFO_SIZE = 15;
constexpr float SMALLEST_INFO_SIZE = 11;
constexpr RectDef LOG_MARK{anchor::TOP_RIGHT, {-3, -3}, {20, 20}};
constexpr Vec2 MENU_SPACING{8, 4};

struct BuiltInTab {
    const char* name;
    const char* path;
    void (*build)(Object&) = nullptr;  // none: another module registers it
};

// The kind is a template argument so that each version is a plain function without captured state,
// as the table's function pointer requires.
template <ContentText::Kind kind>
void BuildText(Object& tab) {
    ContentText::Build(tab, kind);
}

// The order here is the order of the buttons in the menu. InitDefaultTabs finds "Versions" and
// "Logs" again by these names, so a new name has to be changed there too.
constexpr BuiltInTab BUILT_IN_TABS[] = {
    {"Ads", DebugConsole::ADS_TAB},
    {"Versions", "DebugConsole/ContentVersions", BuildText<ContentText::Kind::Versions>},
    {"Logs", "DebugConsole/ContentLogs", BuildText<ContentText::Kind::Logs>},
    {"Stats", DebugConsole::STATS_TAB},
    {"SDK Debugging", "DebugConsole/ContentSDKDebugging", ContentSDKDebugging::Build},
    {"SDK Debugging Logs", "DebugConsole/ContentSDKDebuggingLogs", BuildText<ContentText::Kind::SDKLogs>},
    {"Integration tests", "DebugConsole/ContentIntegrationTest", ContentIntegrationTest::Build},
    {"Saved Data", "DebugConsole/ContentSavedData", ContentSavedData::BuildTab},
    {"General", "DebugConsole/ContentGeneral", ContentGeneral::Build},
    {"A/B", "DebugConsole/ContentAB", ContentAB::Build},
};

void AddTitleBar(DebugConsole& debug, Console& window) {
    const Image& bar = AddImage(window, "TitleBar", {anchor::TOP_EDGE, {}, {0, Console::TOP_MARGIN}}, {.color = BAR});

    Button& menu =
        AddTextButton(bar, "ConsoleMenuButton", {anchor::LEFT, {BAR_BUTTON_INSET, 0}, BAR_BUTTON}, "Menu", Form());
    menu.OnClick.Subscribe(&window, &Console::ShowHideButtons);
    // The mark lies on the menu button and takes no touches, so a tap on it still opens the menu.
    window.warningImage = AddImage(menu, "LogMark", LOG_MARK, {.sprite = Form().disc, .raycastTarget = false});
    // It hides the mark through `warningImage`, which therefore has to be set first.
    window.ClearIndicator();

    TextStyle style = Text(TEXT, INFO_SIZE);
    style.wrap = false;
    style.minSize = SMALLEST_INFO_SIZE;
    debug.txtGameInfo = AddLabel(bar, "GameInfo", Stretch({INFO_INSET, 0}), "", style);

    AddTextButton(bar, "ConsoleCloseButton", {anchor::RIGHT, {-BAR_BUTTON_INSET, 0}, BAR_BUTTON}, "Close",
                  Form(NEUTRAL))
        .OnClick.Subscribe(&debug, &DebugConsole::Close);
}

Console& AddWindow(DebugConsole& debug) {
    Console& window = AddRect(*debug.consoleContainer, "Console").GetObject().Add<Console>();
    // Here the self-tests run while the console is open, whichever tab is shown, and never for a player.
    window.GetObject().Add<IntegrationTestController>();
    window.tab_area = AddRect(window, "Tabs");

    // The stretched rectangle is only a start: UpdateSizes gives the menu and the tab area their
    // real places when the window is enabled.
    window.menu_panel = AddImage(window, "Menu", Stretch(), {.color = BAR}).GetRect();
    const GridLayoutDef grid{.spacing = MENU_SPACING, .padding = {0, 0, 0, GAP}};
    const ScrollView& buttons = AddScrollView(*window.menu_panel, "Buttons", Stretch(), {.grid = grid});
    // The grid sits on the scrolled content, not on the panel. UpdateSizes sets its cells and
    // columns, while the spacing and padding given here enter into the menu's height.
    window.navigation_menu = buttons.content->GetObject().Require<GridLayoutGroup>();
    // The menu starts hidden to agree with `buttons_enabled`, which starts false; ShowHideButtons
    // flips the two together.
    window.menu_panel->GetObject().SetActive(false);

    AddTitleBar(debug, window);
    return window;
}

}  // namespace

void debug_console::Input::SetUnlocked(bool unlocked) const {
    RectTransform::On(GetObject(), unlocked ? COMMAND_LINE : UNLOCK_FIELD);
    InputField& field = *GetObject().InChildren<InputField>();
    // What is typed is masked only while it may be the phrase, and the locked field has no
    // placeholder to tell what it is for.
    field.password = !unlocked;
    field.placeholder->SetText(unlocked ? "Type a command, or help" : "");
}

void DebugConsole::AddTo(Object& root) {
    Object& object = root.AddChild("DebugConsole");
    AddCanvas(object, {.order = CANVAS_ORDER, .referenceSize = CANVAS_SIZE, .turnsWithScreen = true});
    AddRect(object, "ConsoleTapArea", TAP_AREA).GetObject().Add<ActionButton>();
    // The component is added before its fields are filled, yet OnCreate works with `console`. The
    // root must therefore not wake before this function has returned.
    DebugConsole& debug = object.Add<DebugConsole>();

    debug.consoleContainer = AddRect(object, "ConsoleContainer").GetObject();
    debug.console = AddWindow(debug);
    debug.consoleContainer->SetActive(false);

    // The panel stands beside the container and not in it, so that the field can be shown while
    // the window is hidden.
    const Image& panel = AddImage(object, "InputPanel", COMMAND_LINE, {.color = BAR});
    debug.input = panel.GetObject().Add<debug_console::Input>();
    debug.input_field = AddInputField(panel, "ConsoleInput", Stretch({MARGIN, GAP}), {}, Form());
    debug.input->SetActive(false);
}

void DebugConsole::InitDefaultTabs() {
    Template::Register(LogEntry::TEMPLATE, LogEntry::Build);
    for (const BuiltInTab& tab : BUILT_IN_TABS) {
        // Registering comes before the test in the next line, which would otherwise skip the tab.
        // The Ads and Stats tabs have no builder, so they appear only if their templates have been
        // registered by this time.
        if (tab.build) Template::Register(tab.path, tab.build);
        if (Template(tab.path)) console->AddTab(tab.name, tab.path);
    }

    Object& tabs = console->tab_area->GetObject();
    // AddSDKVersion, Print and HandleLog write through these two references, so nothing may be
    // logged to the window before they are set.
    console->content_versions = tabs.FindChild("Tab-Versions")->Require<ContentText>();
    console->content_logs = tabs.FindChild("Tab-Logs")->Require<ContentText>();
    // AddTab leaves each tab inactive, so the search has to include inactive objects. These two
    // are prepared here because their components would otherwise wait until their tab is first
    // shown.
    tabs.InChildren<ContentGeneral>(true)->Init();
    tabs.InChildren<ContentSDKDebugging>(true)->Init();
}

}  // namespace ombrelo
