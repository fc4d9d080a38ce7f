#include "sdk/ads/test/TestAdsController.h"

#include <utility>

#include "platform/scene/Template.h"
#include "sdk/ads/test/TestAdPage.h"

namespace ombrelo {

using namespace engine;

namespace {

void Remove(Ref<Object>& shown) {
    if (Object* object = std::exchange(shown, nullptr)) object->Destroy();
}

}  // namespace

TestAdsController& TestAdsController::Require() {
    if (instance) return *instance;
    Object& object = Object::Create("TestAds");
    object.KeepAcrossScenes();
    return object.Add<TestAdsController>();
}

void TestAdsController::OnCreate() {
    if (instance) return SetEnabled(false);
    instance = this;
}

void TestAdsController::ShowAd(const std::string& type, const std::string& location) {
    Remove(m_page);
    m_page = Template::Build({.parent = &GetObject(), .name = "TestAd"}, BuildTestAdPage);
    const auto& references = m_page->Require<TestAdsReferences>();
    references.textAdLocationName->SetText(location);
    references.textAdTypeName->SetText(type);
}

void TestAdsController::CloseAd(bool completed) {
    if (!m_page) return;
    Remove(m_page);
    if (m_closeCallback) m_closeCallback(completed);
}

void TestAdsController::ShowPanelAd() {
    if (!m_panel) m_panel = Template::Build({.parent = &GetObject(), .name = "TestPanelAd"}, BuildTestAdPanel);
}

void TestAdsController::HidePanelAd() {
    Remove(m_panel);
}

}  // namespace ombrelo
