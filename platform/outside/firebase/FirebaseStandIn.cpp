/*
 * Answers the dependency check with a preset status, through a job posted to the main thread, and
 * keeps logged events in a bounded queue.
 */
#include "platform/outside/firebase/FirebaseStandIn.h"

#include "platform/base/MainThread.h"

namespace engine {

std::shared_ptr<Firebase> Firebase::instance = std::make_shared<FirebaseStandIn>();

Future<Firebase::DependencyStatus> FirebaseStandIn::CheckAndFixDependenciesAsync() {
    Future<DependencyStatus> answer;
    MainThread::Post([answer, status = dependencyStatus] { answer.Resolve(status); });
    return answer;
}

void FirebaseStandIn::LogEvent(const std::string& name, const Parameters& parameters) {
    Log::Info("Firebase stand-in: {}", name);
    // At 2000 events the oldest goes first, so the limit is never exceeded.
    if (events.size() == MAX_EVENTS) events.pop_front();
    events.push_back({name, parameters});
}

}  // namespace engine
