#include "sdk/ads/vexa/VexaAds.h"

#include <algorithm>

#include "sdk/ads/AdServices.h"
#include "sdk/ads/vexa/bridge/VexaAdsAndroid.h"

namespace ombrelo {

using namespace engine;

namespace {

/// The library is told a name for its request for the application's id, but nothing answers to it.
bool IsReceived(const VexaAdsReport& report) {
    return report.id != VexaAdsEvent::PODUCTION_APP_ID_REQUEST;
}

}  // namespace

InterfaceNativeBridge& VexaAds::Bridge() {
    static VexaAdsAndroid bridge;
    return bridge;
}

void VexaAds::OnCreate() {
    if (!instance) {
        instance = this;
        GetObject().KeepAcrossScenes();
    } else if (&instance->GetObject() != &GetObject()) {
        GetObject().Destroy();
    }
}

void VexaAds::InitNativeBridge() {
    if (!instance) throw std::runtime_error("No object carries the VexaAds client");
    Bridge().InitNativeBridge(instance->Name());
    for (const VexaAdsReport& report : VexaAdsReport::All()) {
        if (!IsReceived(report)) continue;
        Bridge().SetEventCallback(report.id, [id = report.id](const std::string& text) { On(id).Raise({id, text}); });
    }
}

void VexaAds::Init() {
    if (is_initialized()) return;
    Bridge().Init();
    s_initializationCompletion.Resolve(true);
}

bool VexaAds::OnJavaMessage(std::string_view method, const std::string& text) {
    const auto reports = VexaAdsReport::All();
    const auto report = std::ranges::find(reports, method, &VexaAdsReport::method);
    if (instance.Get() != this || report == reports.end() || !IsReceived(*report)) return false;
    On(report->id).Raise({report->id, text});
    return true;
}

void VexaAds::Set(std::string_view operation, const InterfaceNativeBridge::Value& value) {
    Bridge().Set(operation, value);
}

void VexaAds::Request(VexaAdRequest request, VexaAdFormat format) {
    if (is_initialized()) Bridge().Request(request, format);
}

void VexaAds::ShowPanel(bool animated) {
    if (is_initialized()) Bridge().ShowPanel(animated, AdServices::GetPanelAdOffset());
}

void VexaAds::HidePanel(bool animated) {
    if (is_initialized()) Bridge().HidePanel(animated);
}

void VexaAds::SetWhenReady(std::string_view operation, const std::string& text) {
    s_initializationCompletion.Then([operation, text](bool) { Set(operation, text); });
}

template <class T>
Future<T> VexaAds::GetWhenReady(T (InterfaceNativeBridge::*get)()) {
    const Future<T> result;
    s_initializationCompletion.Then([result, get](bool) {
        try {
            result.Resolve((Bridge().*get)());
        } catch (const std::exception&) {
            result.Fail(std::current_exception());
        }
    });
    return result;
}

Future<std::vector<std::string>> VexaAds::GetFilters() {
    return GetWhenReady(&InterfaceNativeBridge::GetFilters);
}

Future<std::string> VexaAds::GetTargetAdCampaign() {
    return GetWhenReady(&InterfaceNativeBridge::GetTargetAdCampaign);
}

}  // namespace ombrelo
