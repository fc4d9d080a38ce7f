/// Gives the label or the image of its object a text or a colour from the translations, once, as it wakes.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace ombrelo {

enum class SubscriptionUIBindingObjectType { Text, TextColor, ImageColor };

struct SubscriptionUIBindingData {
    SubscriptionUIBindingObjectType object_type = SubscriptionUIBindingObjectType::Text;
    std::string binding;  // the key
};

class SubscriptionUIBinding : public engine::Component {
public:
    std::vector<SubscriptionUIBindingData> bindings;

    explicit SubscriptionUIBinding(std::vector<SubscriptionUIBindingData> data) : bindings(std::move(data)) {}

    /// Puts characters in place of escapes such as \n and \u00e9. Throws for one that means nothing.
    static std::string Unescape(std::string_view text);

private:
    void OnCreate() override;
    void Bind(const SubscriptionUIBindingData& data) const;
};

}  // namespace ombrelo
