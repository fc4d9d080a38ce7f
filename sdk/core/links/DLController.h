/// What makes a component the target of deep links:
///
///     class Shop : public engine::Component, public DLController {
///         DLControllerAttribute Attribute() const override { return {"mylink"}; }
///         std::vector<DLRouteAttribute> Routes() const override { return {{"shop", &Shop::Open, {"item"}}}; }
///         void Open(int item);  // stagiodl://mylink/shop?item=5
///     };
#pragma once

#include <array>
#include <functional>
#include <utility>

#include "platform/scene/Component.h"
#include "sdk/core/links/DLParameter.h"
#include "sdk/core/links/DeepLinkConfig.h"

namespace ombrelo {

/// Which links a controller answers. Only an authority in lower case can match.
struct DLControllerAttribute {
    std::string authority;
    std::string scheme = DEEP_LINK_SCHEME;

    auto operator<=>(const DLControllerAttribute&) const = default;
};

/// A route, its method, and the names of that method's parameters. One that the link does not give, or gives in a form
/// that does not convert, is passed empty.
class DLRouteAttribute {
public:
    template <class Controller, class... Params>
    DLRouteAttribute(std::string route, void (Controller::*method)(Params...),
                     std::array<const char*, sizeof...(Params)> names = {})
        : m_route(std::move(route)), m_invoke([=](engine::Component& controller, const DeepLinkQuery& query) {
              [&]<std::size_t... I>(std::index_sequence<I...>) {
                  (dynamic_cast<Controller&>(controller).*method)(Argument<std::decay_t<Params>>(query, names[I])...);
              }(std::index_sequence_for<Params...>());
          }) {}

    const std::string& Route() const { return m_route; }
    void Invoke(engine::Component& controller, const DeepLinkQuery& query) const { m_invoke(controller, query); }

private:
    template <class T>
    static T Argument(const DeepLinkQuery& query, const char* name) {
        try {
            if (const auto given = query.find(name); given != query.end()) {
                return ConvertParameter<T>(engine::UnescapeUrl(given->second));
            }
        } catch (const std::invalid_argument& error) {
            ReportUnconverted(name, typeid(T), error.what());
        }
        return T();
    }

    static void ReportUnconverted(const char* name, const std::type_info& type, const char* message);

    std::string m_route;
    std::function<void(engine::Component&, const DeepLinkQuery&)> m_invoke;
};

class DLController {
public:
    virtual DLControllerAttribute Attribute() const = 0;
    virtual std::vector<DLRouteAttribute> Routes() const = 0;

protected:
    ~DLController() = default;
};

}  // namespace ombrelo
