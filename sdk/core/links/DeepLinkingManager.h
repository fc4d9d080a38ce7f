/// Routes the links that the application is opened with, at its launch or later, to the methods of controllers. It
/// takes only those that its configuration enables, and lives as long as the process.
#pragma once

#include "platform/scene/Object.h"
#include "sdk/core/links/DLController.h"

namespace ombrelo {

class DeepLinkingManager : public engine::Component {
public:
    // Set before it wakes.
    DeepLinkConfigObject deep_link_config;
    engine::Refs<engine::Component> controllers;

    static DeepLinkingManager* Instance() { return s_instance; }

    /// From a module's start hook: gives the manager that `AddTo` makes a controller, and enables its links.
    template <std::derived_from<DLController> Controller>
    static void Register(std::vector<DeepLinkData> links) {
        s_modules.push_back([links = std::move(links)](DeepLinkingManager& manager) {
            manager.deep_link_config.platform_deep_link_data.push_back({.deep_links = links});
            manager.controllers.emplace_back(manager.GetObject().Add<Controller>());
        });
    }

    /// Makes an object that has not woken yet the manager.
    static void AddTo(engine::Object& object);

    void RegisterController(engine::Component* controller);

    /// What cannot be routed is ignored.
    void OnDeepLinkActivated(const std::string& url);

private:
    struct RouteMethodInstance {
        engine::Ref<engine::Component> class_instance;
        DLRouteAttribute route_attribute;
    };

    void OnCreate() override;

    std::vector<DeepLinkData> m_enabledDeepLinks;
    engine::Refs<engine::Component> m_controllerInstances;
    std::map<DLControllerAttribute, std::vector<RouteMethodInstance>> m_controllerRoutes;

    static inline engine::Ref<DeepLinkingManager> s_instance;
    static inline std::vector<std::function<void(DeepLinkingManager&)>> s_modules;
};

}  // namespace ombrelo
