/*
 * Routes an opened link to a method of a registered controller. OnCreate gathers the enabled links
 * and registers the listed controllers, then listens for links. A link must pass two gates: it has
 * to equal an enabled entry of the configuration, and a controller has to offer its route under
 * the same authority and scheme. Links that fail either are dropped silently and are not kept for
 * controllers that register later.
 */
#include "sdk/core/links/DeepLinkingManager.h"

#include "platform/base/Application.h"
#include "platform/base/Log.h"
#include "platform/base/TypeName.h"
#include "sdk/core/reporting/SDKDebug.h"

namespace ombrelo {

using namespace engine;

namespace {

constexpr auto SERVICE = SDKDebug::ServiceName::DeepLinking;

void Report(const std::string& problem) {
    SDKDebug::Log(SERVICE, "[DeepLinking] " + problem);
}

}  // namespace

void DLRouteAttribute::ReportUnconverted(const char* name, const std::type_info& type, const char* message) {
    // Only a report: the caller goes on to pass an empty value, so the routed method still runs.
    Report(fmt::format("Error! Provided parameter {} cannot be converted to {}. \nFull message: {}", name,
                       TypeName(type), message));
}

void DeepLinkingManager::AddTo(Object& object) {
    auto& manager = object.Add<DeepLinkingManager>();
    for (const auto& setUp : s_modules) setUp(manager);
}

void DeepLinkingManager::RegisterController(Component* controller) {
    if (!controller) return Report("Error! Cannot register a null controller");
    const std::string type = TypeName(typeid(*controller));
    if (std::ranges::count(m_controllerInstances, controller, &Ref<Component>::Get) > 0) {
        return Report(fmt::format("Warning! Deep link controller of type '{}' already registered", type));
    }
    m_controllerInstances.emplace_back(controller);

    // Component and DLController are unrelated bases, so only a dynamic cast can find the second
    // from the first.
    const auto* marked = dynamic_cast<DLController*>(controller);
    if (!marked) {
        return Report(
            fmt::format("Error! Cannot register controller. Class '{}' is missing DLControllerAttribute", type));
    }
    for (const DLRouteAttribute& route : marked->Routes()) {
        m_controllerRoutes[marked->Attribute()].push_back({controller, route});
    }
}

void DeepLinkingManager::OnDeepLinkActivated(const std::string& url) {
    const std::optional<Url> uri = Url::Parse(url);
    // Registering a controller is not enough; without an enabled entry for the same route its
    // method is not reached from here.
    if (!uri || std::ranges::none_of(m_enabledDeepLinks, [&](const auto& link) { return link.Equals(*uri); })) return;
    const auto routes = m_controllerRoutes.find({UriExtensions::Authority(*uri), uri->scheme});
    const std::optional<DeepLinkQuery> query = UriExtensions::ParseQueryString(*uri);
    // A query that repeats a name gives no result, which drops the link.
    if (routes == m_controllerRoutes.end() || !query) return;

    const auto found = std::ranges::find_if(routes->second, [&](const RouteMethodInstance& entry) {
        // An entry whose reference is empty is passed over, so a later one with the same route can
        // answer. Among live entries the first registered wins.
        return entry.class_instance && UriExtensions::HasRoute(*uri, entry.route_attribute.Route());
    });
    if (found == routes->second.end()) return;
    // A copy, since the method may register more controllers.
    const RouteMethodInstance entry = *found;
    entry.route_attribute.Invoke(*entry.class_instance, *query);
}

void DeepLinkingManager::OnCreate() {
    // A second manager removes its whole object and returns before it subscribes, so a link is not
    // handled twice.
    if (s_instance) return GetObject().Destroy();
    s_instance = this;
    GetObject().KeepAcrossScenes();
    SDKDebug::InitDebugService(SERVICE);

    for (const auto& platform : deep_link_config.platform_deep_link_data) {
        if (!platform.enabled || platform.platform != DEEP_LINK_PLATFORM) continue;
        std::ranges::copy_if(platform.deep_links, std::back_inserter(m_enabledDeepLinks), &DeepLinkData::enabled);
    }
    for (Component* controller : controllers) RegisterController(controller);

    Application::OnLinkOpened.Subscribe(this, &DeepLinkingManager::OnDeepLinkActivated);
    // A link that is already there when the manager starts is handled by hand, after the
    // controllers are registered, as it would otherwise find no routes.
    if (!Application::link.empty()) OnDeepLinkActivated(Application::link);
}

}  // namespace ombrelo
