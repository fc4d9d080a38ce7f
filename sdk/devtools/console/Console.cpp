/*
 * Keeps the tabs and their menu buttons in two lists, shows one tab at a time and fits both to the
 * screen. AddTab makes the pair and links the button to its tab; each change in the number of
 * buttons, like each change of screen size, goes through UpdateSizes. Log messages arrive at
 * HandleLog, which colours the mark on the menu button before adding the row.
 */
#include "sdk/devtools/console/Console.h"

#include "sdk/devtools/kit/ButtonResize.h"
#include "sdk/devtools/kit/ConsoleRows.h"

namespace ombrelo {

using namespace engine;
using namespace console_look;

namespace {

constexpr float MENU_FONT_SIZE = 14;
constexpr Vec2 LANDSCAPE_BUTTON{170, 28};
constexpr int PORTRAIT_COLUMNS = 4;

/// Takes the first object of that name out of the list and destroys it.
bool RemoveNamed(Refs<Object>& objects, const std::string& name) {
    // An entry may be empty, so it is tested before its name is read.
    const auto found = std::ranges::find_if(objects, [&](const Object* each) { return each && each->Name() == name; });
    if (found == objects.end()) return false;
    (*found)->DestroyNow();
    objects.erase(found);
    return true;
}

}  // namespace

Object& Console::AddTab(const std::string& name, const Template& tab_template) {
    Object& tab = tab_template.Instantiate({.parent = &tab_area->GetObject(), .name = "Tab-" + name});
    tab.SetActive(false);
    // A template that brings no graphic of its own gets the plain page colour as background.
    if (!tab.Get<Graphic>()) tab.Add<Image>(ImageDef{.color = PAGE});

    FormLook look = Form(CARD);
    look.fontSize = MENU_FONT_SIZE;
    Button& button = AddTextButton(*navigation_menu, "Button-" + name, {}, name, look);
    button.OnClick.Subscribe(&tab, [window = Ref(this), &tab, &button] {
        window->ShowCustomTab(tab);
        // The colour comes after ShowCustomTab, which paints all the buttons back to the normal
        // one through HideAllTabs.
        button.GetObject().Require<Image>().color = ACCENT;
    });
    // A tab may be added while the menu is hidden or shown, and its button has to match.
    button.GetObject().SetActive(buttons_enabled);

    custom_tabs.emplace_back(tab);
    custom_tabs_buttons.emplace_back(button.GetObject());
    UpdateSizes();
    return tab;
}

void Console::RemoveTab(const std::string& name) {
    RemoveNamed(custom_tabs, "Tab-" + name);
    // The height of the upright menu depends on the number of buttons, so a removed one calls for
    // a new layout.
    if (RemoveNamed(custom_tabs_buttons, "Button-" + name)) UpdateSizes();
}

void Console::ShowCustomTab(Object& tab) {
    HideAllTabs();
    tab.SetActive(true);
}

void Console::HideAllTabs() {
    for (Object* tab : custom_tabs) {
        if (tab) tab->SetActive(false);
    }
    for (const Object* button : custom_tabs_buttons) button->Require<Image>().color = CARD;
}

void Console::ShowHideButtons() {
    buttons_enabled = !buttons_enabled;
    menu_panel->GetObject().SetActive(buttons_enabled);
    for (Object* button : custom_tabs_buttons) button->SetActive(buttons_enabled);
    // Hiding the menu also hides the open tab. Showing it again brings back the buttons alone,
    // until one is pressed.
    if (!buttons_enabled) HideAllTabs();
}

void Console::UpdateSizes() {
    // OnFrame compares this with the current size, so a turned screen is laid out once and not in
    // every frame.
    m_laidOutFor = Screen::Size();
    const bool portrait = IsPortrait();
    const Vec2 cell = portrait ? ButtonResize::PORTRAIT_SIZE : LANDSCAPE_BUTTON;
    navigation_menu->SetCellSize(cell);
    navigation_menu->SetColumns(portrait ? PORTRAIT_COLUMNS : 1);

    // The menu is a block above the tabs on an upright screen, and a column beside them on a wide one.
    if (portrait) {
        // Ten buttons in four columns need ceil(2.5) = 3 lines; without the cast the division
        // would give 2. The height then takes off one spacing, as there is none after the last
        // line.
        const float lines = std::ceil(float(custom_tabs_buttons.size()) / PORTRAIT_COLUMNS);
        const float spacing = navigation_menu->Spacing().y;
        const float height = lines * (cell.y + spacing) - spacing + navigation_menu->Padding().Along(Vertical);
        RectTransform::On(menu_panel->GetObject(), {anchor::TOP_EDGE, {0, -TOP_MARGIN}, {0, height}});
        RectTransform::On(tab_area->GetObject(), Stretch({0, height, 0, 0}));
    } else {
        const float width = cell.x + 2 * MARGIN;
        // The column is 96 + 50 = 146 shorter than the window, and its centre lies (50 - 96) / 2 =
        // -23 from the middle. That leaves 96 free at the top and 50 at the bottom.
        const RectDef column{
            anchor::LEFT_EDGE, {0, (BOTTOM_MARGIN - TOP_MARGIN) / 2}, {width, -TOP_MARGIN - BOTTOM_MARGIN}};
        RectTransform::On(menu_panel->GetObject(), column);
        RectTransform::On(tab_area->GetObject(), Stretch({width, 0, 0, 0}));
    }
    for (Object* tab : custom_tabs) {
        if (tab) RectTransform::On(*tab, Stretch({0, TOP_MARGIN, 0, BOTTOM_MARGIN}));
    }
}

void Console::HandleLog(const DebugLog& log) {
    // While this is off, messages are dropped for good, not kept for later.
    if (!logsActive) return;
    if (log.type == DebugLog::Error || log.type == DebugLog::Exception) {
        // This stays set until ClearIndicator, so a later warning cannot turn the red mark yellow.
        has_errors = true;
        ShowIndicator(RED);
    } else if (log.type == DebugLog::Warning && !has_errors) {
        ShowIndicator(YELLOW);
    }
    content_logs->AddLog(log);
}

void Console::ClearIndicator() {
    has_errors = false;
    warningImage->GetObject().SetActive(false);
}

void Console::OnFrame() {
    if (m_laidOutFor != Screen::Size()) UpdateSizes();
}

void Console::ShowIndicator(Color color) {
    warningImage->color = color;
    warningImage->GetObject().SetActive(true);
}

}  // namespace ombrelo
