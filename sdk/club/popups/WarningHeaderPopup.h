/// A banner that comes down from the top edge with a message, and leaves by itself.
#pragma once

#include "sdk/club/popups/SubscriptionPopup.h"

namespace ombrelo {

class WarningHeaderPopup : public SubscriptionPopup {
public:
    static constexpr const char* TEMPLATE = "Popups/WarningHeaderPopup";

    engine::Ref<engine::Label> text;
    float closeAfter = 3;  // seconds

    /// Each call makes a banner of its own.
    static void Open(std::string message);

    using SubscriptionPopup::Show;
    void Show(std::string message);

    /// Slides out once `closeAfter` has passed.
    void Close() override;

private:
    float TopInset() const;
};

}  // namespace ombrelo
