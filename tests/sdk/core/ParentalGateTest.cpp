/*
 * Plays the sum question that stands before a locked button, tapping answers and noting which
 * event the lock raises. The lock's three events append to one string, heard, so a test can check
 * both what was raised and in what order.
 */
#include <cstdio>

#include "platform/ui/Elements.h"
#include "sdk/core/club/ParentalGate.h"
#include "tests/support/EngineTest.h"

namespace ombrelo {
namespace {

using namespace engine;

class ParentalGateTest : public test::EngineTest {
protected:
    ParentalGateTest() {
        lock->onCorrectAnswer.Subscribe(this, [this] { heard += "right"; });
        lock->onWrongAnswer.Subscribe(this, [this] { heard += "wrong"; });
        lock->onClose.Subscribe(this, [this] { heard += "close"; });
        RunFrames();
    }

    Ref<ParentalGate> gate = ParentalGate::AddTo(AddCanvas(Object::Create("Canvas")).GetObject());
    Ref<ParentalGateButtonLock> lock = Object::Create("Shop").Add<ParentalGateButtonLock>();
    std::string heard;
};

TEST_F(ParentalGateTest, OnlyTheSumAmongTheAscendingAnswersIsRight) {
    for (std::size_t round = 0; round < 100; ++round) {
        gate->Show(*lock);
        int first = 0;
        int second = 0;
        ASSERT_EQ(std::sscanf(gate->questionObj->Text().c_str(), "What is %d + %d = ?", &first, &second), 2);
        std::vector<int> answers;
        for (const Label* label : gate->childrenObj->AllInChildren<Label>()) {
            // The question is a label under the same parent, so it is left out of the answers.
            if (label != gate->questionObj) answers.push_back(std::stoi(label->Text()));
        }
        // This looks for a neighbour that is not strictly greater, so it rules out duplicates as
        // well as disorder.
        EXPECT_EQ(std::ranges::adjacent_find(answers, std::greater_equal()), answers.end());
        EXPECT_EQ(std::ranges::count(answers, first + second), 1);

        // The tapped place moves on each round, so right and wrong answers both get their turn.
        const std::size_t tapped = round % answers.size();
        gate->answersObj[tapped]->OnClick.Raise();
        EXPECT_EQ(std::exchange(heard, ""), answers[tapped] == first + second ? "right" : "wrong");
        EXPECT_FALSE(gate->childrenObj->IsActive());
    }
}

TEST_F(ParentalGateTest, ItPopsInClosesAndCanBeSwitchedOff) {
    gate->Show(*lock);
    RunFrames();
    EXPECT_LT(gate->GetObject().LocalScale().x, 0.2f);
    RunSeconds(0.5f);
    EXPECT_NEAR(gate->GetObject().LocalScale().x, 1, 0.01f);
    gate->Close();

    gate->parentalGateOn = false;
    gate->Show(*lock);
    // Close raised "close", and showing a gate that is switched off raised "right" at once,
    // without a question.
    EXPECT_EQ(heard, "closeright");
    EXPECT_FALSE(gate->childrenObj->IsActive());
}

}  // namespace
}  // namespace ombrelo
