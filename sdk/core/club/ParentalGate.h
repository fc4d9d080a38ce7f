/// A sum that a grown-up can do and a small child cannot, to put before a button that is not for children.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"

namespace ombrelo {

/// Held by the button that the gate guards.
class ParentalGateButtonLock : public engine::Component {
public:
    engine::Event<> onCorrectAnswer;
    engine::Event<> onWrongAnswer;
    engine::Event<> onClose;
};

class ParentalGate : public engine::Component {
public:
    static inline engine::Ref<ParentalGate> instance;

    bool parentalGateOn = true;  // when off, everybody passes
    std::string questionText = "What is";
    engine::Ref<engine::Label> questionObj;
    engine::Ref<engine::Object> childrenObj;  // all that is seen
    engine::Refs<engine::Button> answersObj;  // each with a label below it

    /// Adds a gate with its panel to a canvas.
    static ParentalGate& AddTo(engine::Object& canvas);

    void Show(ParentalGateButtonLock& lockObj);
    void Hide() { childrenObj->SetActive(false); }
    void Close() { End(&ParentalGateButtonLock::onClose); }

    /// Right or wrong, one answer ends the gate.
    void SubmitAnswer(const engine::Button& button);
    void CorrectAnswer() { End(&ParentalGateButtonLock::onCorrectAnswer); }
    void WrongAnswer() { End(&ParentalGateButtonLock::onWrongAnswer); }

private:
    void OnCreate() override { instance = this; }
    void OnStart() override { Hide(); }
    void OnFrame() override;

    void End(engine::Event<> ParentalGateButtonLock::*outcome);
    void GenerateQuestion();
    void AssignAnswerValues();
    std::vector<int> GenerateAnswerValues() const;
    void ResetScale();

    engine::Ref<ParentalGateButtonLock> m_lockObj;
    int m_result = 0;
    float m_scale = 0;
    float m_velocity = 0;
};

}  // namespace ombrelo
