/// The console's window: a menu of tab buttons, and an area that shows one tab at a time.
#pragma once

#include "platform/ui/Image.h"
#include "platform/ui/layout/GridLayoutGroup.h"
#include "sdk/devtools/logs/ContentText.h"

namespace ombrelo {

class Console final : public engine::Component {
public:
    /// What the tabs leave free above and below them, for the title bar and the command line.
    static constexpr float TOP_MARGIN = 96;
    static constexpr float BOTTOM_MARGIN = 50;

    engine::Ref<engine::RectTransform> menu_panel;
    engine::Ref<engine::GridLayoutGroup> navigation_menu;
    engine::Ref<engine::RectTransform> tab_area;
    engine::Ref<engine::Image> warningImage;
    engine::Ref<ContentText> content_logs;
    engine::Ref<ContentText> content_versions;

    engine::Refs<engine::Object> custom_tabs;
    engine::Refs<engine::Object> custom_tabs_buttons;
    bool buttons_enabled = false;
    bool logsActive = true;
    bool has_errors = false;

    /// The tab is named "Tab-" and its button "Button-", each followed by `name`.
    engine::Object& AddTab(const std::string& name, const engine::Template& tab_template);
    /// The first of that name, if there is one.
    void RemoveTab(const std::string& name);
    void ShowCustomTab(engine::Object& tab);
    void HideAllTabs();
    void ShowHideButtons();
    void UpdateSizes();

    void HandleLog(const DebugLog& log);
    void LogVersion(std::string text) { content_versions->AddLog(std::move(text), 0); }
    void ClearIndicator();

private:
    void OnEnable() override { UpdateSizes(); }
    void OnFrame() override;

    void ShowIndicator(engine::Color color);

    engine::Vec2 m_laidOutFor{};  // the screen's size
};

}  // namespace ombrelo
