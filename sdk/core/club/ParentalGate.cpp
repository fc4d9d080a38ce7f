/*
 * Show() remembers the lock of the guarded button, asks a sum and lets the panel grow in. An
 * answer or the close button leads to End(), which raises the matching event on that lock and
 * hides the panel. With the gate off, Show() goes straight to the right answer.
 */
#include "sdk/core/club/ParentalGate.h"

#include <set>

#include <fmt/core.h>

#include "platform/base/Random.h"
#include "platform/base/Time.h"

namespace ombrelo {

using namespace engine;

namespace {

constexpr int MIN_ADDEND = 12;
constexpr int END_ADDEND = 30;
// Addends run from 12 to 29, so sums run from 24 to 58, which makes 35. Asking for more different
// answers would loop forever.
constexpr std::size_t DIFFERENT_SUMS = 2 * (END_ADDEND - MIN_ADDEND) - 1;
constexpr float SMOOTH_TIME = 0.1f;  // seconds

int DrawAddend() {
    return Random::Int(MIN_ADDEND, END_ADDEND);
}

Label& LabelOf(const Button& button) {
    return *Ref(button.GetObject().InChildren<Label>(true));
}

}  // namespace

void ParentalGate::Show(ParentalGateButtonLock& lockObj) {
    m_lockObj = lockObj;
    if (!parentalGateOn) return CorrectAnswer();
    ResetScale();
    childrenObj->SetActive(true);
    GenerateQuestion();
}

// Compares the label's text, so an answer's label must hold the bare number.
void ParentalGate::SubmitAnswer(const Button& button) {
    LabelOf(button).Text() == std::to_string(m_result) ? CorrectAnswer() : WrongAnswer();
}

void ParentalGate::End(Event<> ParentalGateButtonLock::*outcome) {
    if (m_lockObj) (*m_lockObj.*outcome).Raise();
    Hide();
}

void ParentalGate::GenerateQuestion() {
    const int first = DrawAddend();
    const int second = DrawAddend();
    m_result = first + second;
    questionObj->SetText(fmt::format("{} {} + {} = ?", questionText, first, second));
    AssignAnswerValues();
}

void ParentalGate::AssignAnswerValues() {
    const std::vector<int> answers = GenerateAnswerValues();
    for (std::size_t i = 0; i < answersObj.size(); ++i) LabelOf(*answersObj[i]).SetText(std::to_string(answers.at(i)));
}

std::vector<int> ParentalGate::GenerateAnswerValues() const {
    // The wrong ones are sums of the same kind, so that the right one does not stand out.
    std::set<int> answers{m_result};
    while (answers.size() < std::min(answersObj.size(), DIFFERENT_SUMS)) answers.insert(DrawAddend() + DrawAddend());
    // The set leaves them in ascending order without duplicates: 41 with 50, 30 and 36 gives 30,
    // 36, 41, 50.
    return {answers.begin(), answers.end()};
}

// Hiding leaves the gate itself active, so its scale goes on settling at 1; without this the next
// question would not grow from nothing.
void ParentalGate::ResetScale() {
    m_scale = 0;
    GetObject().SetLocalScale(Vec3(0));
}

void ParentalGate::OnFrame() {
    // One step of a critically damped spring that rests at 1.
    constexpr float FREQUENCY = 2 / SMOOTH_TIME;
    // Unscaled, so that the panel grows even while game time is stopped.
    const float seconds = Time::UnscaledDelta();
    const float offset = m_scale - 1;
    const float pull = (m_velocity + FREQUENCY * offset) * seconds;
    const float decay = std::exp(-FREQUENCY * seconds);
    m_velocity = (m_velocity - FREQUENCY * pull) * decay;
    // From rest at 0, a frame of 0.05 seconds gives a pull of -1 and a decay of 0.368, so the
    // scale becomes 0.264.
    m_scale = 1 + (offset + pull) * decay;
    GetObject().SetLocalScale(Vec3(m_scale));
}

}  // namespace ombrelo
