#include "platform/scene/Frame.h"

#include "platform/base/Log.h"
#include "platform/base/MainThread.h"
#include "platform/base/Time.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/World.h"

namespace engine {

namespace {

double s_physicsLag = 0;  // seconds

void Serve(const std::function<void()>& service) {
    if (service) Guarded(service);
}

}  // namespace

void RunFrame(double realSeconds, const FrameServices& services) {
    Time::Advance(realSeconds, World::IsPaused());
    Serve(services.input);
    MainThread::Deliver();

    // After the input, so that no press reaches a new scene before its components have started.
    if (!World::IsPaused()) Scenes::Step();

    for (s_physicsLag += Time::Delta(); s_physicsLag >= Time::PHYSICS_STEP; s_physicsLag -= Time::PHYSICS_STEP) {
        World::Run(Phase::Physics);
        Serve(services.physics);
    }

    World::RunStarts();
    World::Run(Phase::Frame);
    Routines::Step(false);
    World::Run(Phase::Animate);
    Serve(services.tweens);

    // What was made in this frame starts before it is first drawn.
    World::RunStarts();
    World::Run(Phase::Late);
    World::Run(Phase::Layout);
    Serve(services.present);

    Routines::Step(true);
    World::EndFrame();
}

float PhysicsStepFraction() {
    return float(s_physicsLag / Time::PHYSICS_STEP);
}

}  // namespace engine
