/*
 * Carries scene loads and unloads out as queued jobs. The public calls only add a Job; Step
 * advances each once per frame, and Advance runs the warm-ups, waits for allowActivation and then
 * has Activate build the scene. A single load first unloads the scenes in s_loaded. The kept and
 * system scenes are never in that list, so they outlast such loads.
 */
#include "platform/scene/Scenes.h"

#include <deque>
#include <set>
#include <stdexcept>

#include "platform/base/Log.h"

namespace engine {

namespace {

/// A scene that comes again finds most of its things ready, and a player is waiting for it.
constexpr std::size_t FRAMES_TO_WARM_AGAIN = 6;

// A deque, since adding at its end leaves the addresses of earlier definitions valid, and jobs and
// s_loadedBefore keep those.
std::deque<SceneDef> s_definitions;
std::set<const SceneDef*> s_loadedBefore;
std::vector<std::unique_ptr<Scene>> s_loaded;
Ref<Scene> s_active;

template <class Key, class Field>
const SceneDef* FindDefinition(const Key& key, Field field) {
    const auto found = std::ranges::find(s_definitions, key, field);
    return found == s_definitions.end() ? nullptr : &*found;
}

}  // namespace

struct Scenes::Job {
    SceneOperationPtr operation = std::make_shared<SceneOperation>();
    const SceneDef* toLoad = nullptr;
    Ref<Scene> toUnload;
    LoadMode mode = LoadMode::Single;
    // Only a spread load runs the warm-ups; a plain one activates at the first Step that reaches
    // it.
    bool spread = false;
    std::size_t warmUpsDone = 0;
};

std::vector<std::shared_ptr<Scenes::Job>> Scenes::s_jobs;

void Scenes::Register(SceneDef def) {
    s_definitions.push_back(std::move(def));
}

const SceneDef* Scenes::Definition(std::string_view name) {
    return FindDefinition(name, &SceneDef::name);
}

const SceneDef* Scenes::Definition(int buildIndex) {
    // Scenes loaded by name only share -1, so a negative index must not match any of them.
    return buildIndex < 0 ? nullptr : FindDefinition(buildIndex, &SceneDef::buildIndex);
}

void Scenes::Load(std::string_view name, LoadMode mode) {
    QueueLoad(Definition(name), name, mode, false);
}

void Scenes::Load(int buildIndex, LoadMode mode) {
    QueueLoad(Definition(buildIndex), std::to_string(buildIndex), mode, false);
}

SceneOperationPtr Scenes::LoadAsync(std::string_view name, LoadMode mode) {
    return QueueLoad(Definition(name), name, mode, true);
}

SceneOperationPtr Scenes::LoadAsync(int buildIndex, LoadMode mode) {
    return QueueLoad(Definition(buildIndex), std::to_string(buildIndex), mode, true);
}

SceneOperationPtr Scenes::QueueLoad(const SceneDef* def, std::string_view asked, LoadMode mode, bool spread) {
    if (!def) throw std::logic_error(fmt::format("There is no scene {}", asked));
    return s_jobs.emplace_back(std::make_shared<Job>(Job{.toLoad = def, .mode = mode, .spread = spread}))->operation;
}

SceneOperationPtr Scenes::UnloadAsync(Scene& scene) {
    return s_jobs.emplace_back(std::make_shared<Job>(Job{.toUnload = scene}))->operation;
}

Scene& Scenes::Active() {
    // The Ref reads as empty once its scene is unloaded; the oldest loaded scene then stands in.
    if (s_active) return *s_active;
    return s_loaded.empty() ? Kept() : *s_loaded.front();
}

void Scenes::SetActive(Scene& scene) {
    s_active = scene;
}

Refs<Scene> Scenes::Loaded() {
    Refs<Scene> scenes;
    for (const auto& scene : s_loaded) scenes.emplace_back(*scene);
    return scenes;
}

Scene* Scenes::FindLoaded(std::string_view name) {
    const auto found = std::ranges::find(s_loaded, name, &Scene::Name);
    return found == s_loaded.end() ? nullptr : found->get();
}

Scene& Scenes::Kept() {
    static Scene kept("Kept", -1);
    return kept;
}

Scene& Scenes::System() {
    static Scene system("System", -1);
    return system;
}

std::vector<Object*> Scenes::ActiveObjects() {
    std::vector<Object*> objects;
    for (const auto& scene : s_loaded) scene->CollectActive(objects);
    Kept().CollectActive(objects);
    System().CollectActive(objects);
    return objects;
}

void Scenes::Step() {
    // Works on a copy, as a job may queue or drop others. The count skips those dropped meanwhile,
    // and new ones wait for the next call.
    for (const auto& job : std::vector(s_jobs)) {
        if (std::ranges::count(s_jobs, job) == 0 || !Advance(*job)) continue;
        std::erase(s_jobs, job);
        job->operation->progress = 1;
        job->operation->isDone = true;
        job->operation->OnCompleted.Raise();
    }
}

bool Scenes::Advance(Job& job) {
    if (!job.toLoad) {
        if (job.toUnload) Unload(*job.toUnload);
        return true;
    }

    const auto& warmUps = job.toLoad->warmUps;
    if (job.spread && job.warmUpsDone < warmUps.size()) {
        // With HOLD_PROGRESS at 0.9, two of four warm-ups done give 0.45.
        job.operation->progress = SceneOperation::HOLD_PROGRESS * float(job.warmUpsDone) / float(warmUps.size());
        const bool hurries = job.operation->allowActivation && s_loadedBefore.contains(job.toLoad);
        // Rounds up, so that a scene loaded before needs at most six steps: 20 warm-ups give 1 +
        // 19 / 6 = 4 a frame and are done in five.
        const std::size_t stride = hurries ? 1 + (warmUps.size() - 1) / FRAMES_TO_WARM_AGAIN : 1;
        // The counter moves on before the call, so a warm-up that throws is not run again.
        for (std::size_t i = 0; i < stride && job.warmUpsDone < warmUps.size(); ++i)
            Guarded(warmUps[job.warmUpsDone++]);
        return false;
    }
    job.operation->progress = SceneOperation::HOLD_PROGRESS;
    if (!job.operation->allowActivation) return false;
    Activate(*job.toLoad, job.mode);
    return true;
}

void Scenes::Activate(const SceneDef& def, LoadMode mode) {
    if (mode == LoadMode::Single) {
        // The job being activated stays, as Advance only gets here with its allowActivation set.
        std::erase_if(s_jobs, [](const auto& job) { return !job->operation->allowActivation; });
        while (!s_loaded.empty()) Unload(*s_loaded.back());
    }
    Scene& scene = *s_loaded.emplace_back(new Scene(def.name, def.buildIndex));
    // Set before the build, so that objects the builder creates in the active scene land in this
    // one.
    if (mode == LoadMode::Single) s_active = scene;
    s_loadedBefore.insert(&def);
    scene.Build(def);
    OnLoaded.Raise(scene);
}

void Scenes::Unload(Scene& scene) {
    scene.DestroyObjects();
    const auto place = std::ranges::find(s_loaded, &scene, &std::unique_ptr<Scene>::get);
    // The kept and system scenes end here: emptied, but not retired.
    if (place == s_loaded.end()) return;
    // Keeps the scene in memory until the OnUnloaded handlers have run.
    const std::unique_ptr<Scene> owned = std::move(*place);
    s_loaded.erase(place);
    scene.Retire();
    OnUnloaded.Raise(scene);
}

void Scenes::DestroyAll() {
    s_jobs.clear();
    while (!s_loaded.empty()) Unload(*s_loaded.back());
    System().DestroyObjects();
    Kept().DestroyObjects();
}

}  // namespace engine
