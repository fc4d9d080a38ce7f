/// A canvas of 1280x720 in a window of the same size, and a finger to touch it with.
#pragma once

#include "platform/base/Screen.h"
#include "platform/input/InputFeed.h"
#include "platform/render/SceneDrawing.h"
#include "platform/ui/FormElements.h"
#include "tests/support/EngineTest.h"

namespace test {

using namespace engine;

inline testing::AssertionResult Near(Vec2 found, Vec2 expected, float tolerance = 0.05f) {
    if (glm::distance(found, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "found " << found.x << ", " << found.y;
}

class UiTest : public EngineTest {
protected:
    static constexpr Vec2 MIDDLE{640, 360};

    UiTest() {
        // Each fed touch finds its target through the canvas, as a real one would have to.
        services.input = [] { InputFeed::Step(&Canvas::Pick); };
    }

    void Press(Vec2 point) {
        // The point is kept, so that MoveBy and Release carry on from where the finger is.
        InputFeed::Press(0, m_finger = point);
        RunFrames();
    }

    void MoveBy(Vec2 step, int frames) {
        for (; frames > 0; --frames) {
            InputFeed::Move(0, m_finger += step);
            RunFrames();
        }
    }

    void Release() {
        InputFeed::Release(0, m_finger);
        RunFrames();
    }

    void Tap(UiNode target) {
        // The centre is read at the moment of the press, so a target must already be laid out, and
        // one that is scrolled or covered is not sought out.
        Press(RectTransform::Of(target.object).ScreenRect().Center());
        Release();
    }

    // Made before the members of derived fixtures, which may therefore build on it in their own
    // initializers.
    Canvas& canvas = AddCanvas(Object::Create("Canvas"));

private:
    Vec2 m_finger;
};

}  // namespace test
