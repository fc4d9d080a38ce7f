/// Puts up what the test service shows in place of ads: a full-screen page with two buttons, and a small panel.
#pragma once

#include <functional>
#include <string>

#include "platform/scene/Object.h"

namespace ombrelo {

class TestAdsController : public engine::Component {
public:
    static inline engine::Ref<TestAdsController> instance;

    /// Makes one that outlives the scenes if there is none.
    static TestAdsController& Require();

    void SetCloseCallback(std::function<void(bool completed)> callback) { m_closeCallback = std::move(callback); }

    void ShowAd(const std::string& type, const std::string& location);
    void CloseAd(bool completed);
    bool IsShowingAd() const { return m_page; }

    void ShowPanelAd();
    void HidePanelAd();
    bool IsShowingPanel() const { return m_panel; }

private:
    void OnCreate() override;

    std::function<void(bool)> m_closeCallback;
    engine::Ref<engine::Object> m_page;
    engine::Ref<engine::Object> m_panel;
};

}  // namespace ombrelo
