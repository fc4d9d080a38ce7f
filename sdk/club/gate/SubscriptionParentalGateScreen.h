/// Asks for a year of birth before whatever is meant for a parent.
#pragma once

#include "sdk/club/navigation/SlidingScreen.h"

namespace ombrelo {

/// The place of one digit.
struct ParentalGateInputDisplayView {
    engine::Ref<engine::Image> dot;  // while it is empty
    engine::Ref<engine::Label> text;
};

class ParentalGateInputDisplayController : public engine::Component {
public:
    std::vector<ParentalGateInputDisplayView> views;

    void DisplayInput(std::string_view digits);
};

class SubscriptionParentalGateScreen : public SlidingScreen {
public:
    static constexpr std::size_t YEAR_DIGITS = 4;

    engine::Ref<ParentalGateInputDisplayController> inputDisplayController;
    int minimumAge = 18;
    int maximumAge = 99;

    /// While the gate is open already, nothing happens and `on_completed` is never called.
    static void Open(Completion on_completed);

    /// The same, for whoever only cares for a pass.
    static void Guard(std::function<void()> onPassed);

    /// The fourth digit ends the gate. A year that fails also closes the club screen.
    void NumberButtonClicked(int digit);
    void DeleteButtonClicked();
    void Close() override;

private:
    void OnCreate() override;
    void OnDestroy() override { s_parentalGateComplete = {}; }

    void Judge(int age);

    static inline Completion s_parentalGateComplete;

    int m_currentYear = 0;
    std::string m_inputYear;
};

}  // namespace ombrelo
