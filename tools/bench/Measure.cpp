/*
 * Measures one size of house in the running game. Measure writes a sample house to disk and loads
 * the map, which fills the Tree that the later steps use; then it times plain frames, drawn frames
 * and saves. Each step writes its part into the same Costs. Samples are collected in seconds and
 * become milliseconds in PercentileMs, while the restore is summed in milliseconds directly.
 */
#include "tools/bench/Measure.h"

#include <chrono>
#include <ctime>

#include "content/map/MapScene.h"
#include "game/screens/animals/Character.h"
#include "game/world/house/BoughsteadSerializer.h"
#include "game/world/house/Tree.h"
#include "platform/base/JsonRecord.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Files.h"
#include "tools/bench/SampleHouse.h"
#include "tools/playtest/Player.h"

namespace tools {

using namespace game;

namespace {

constexpr int SETTLING_FRAMES = 120;
constexpr int PLAIN_FRAMES = 1800;
constexpr int WARMING_DRAWS = 10;
constexpr int DRAWN_FRAMES = 200;
constexpr int SAVES = 9;

double Seconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The clock decides whose work counts: that of the calling thread, or that of the whole process.
double ProcessorSeconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

void MeasureRestore(HeadlessHost& host, const BoughsteadData& house, Costs& costs) {
    // The file has to be in place before the scene loads, as the restore reads the house from it.
    if (const auto error = ReplaceFile(BoughsteadSerializer::FilePath(), ToJson(house))) throw std::system_error(error);
    Scenes::Load(content::MapScene().buildIndex);
    do {
        costs.restore += host.Frame() * 1000;
        // A restore may take as many frames as the house has platforms; one more counts as a hang,
        // so the loop cannot run forever.
        if (++costs.restoreFrames > int(house.treeData.size())) throw std::runtime_error("the restore does not end");
    } while (!BoughsteadSerializer::Instance->IsRestored());
    costs.platforms = Tree::instance->GetTreeSize();
    // The counts come from the restored tree and not from the request, so the printed row shows
    // what was really built.
    costs.planks = Tree::instance->GetGraph().GetObjectCount();
}

/// Animals wander, so each measurement begins with all nine gathered where the camera looks.
void GatherAnimals() {
    const Refs<Character> animals = Object::Find("Animals")->AllInChildren<Character>(true);
    for (std::size_t i = 0; i < animals.size(); ++i) {
        const auto finger = std::make_shared<PointerState>();
        animals[i]->Initialize();
        // Down and up follow each other with no frame between them, and both get the same finger.
        animals[i]->OnPointerDown(finger);
        animals[i]->OnPointerUp(finger);
        // Lines them up around the middle: nine animals stand at x from -4 to 4, one unit apart.
        animals[i]->GetObject().SetPosition({float(i) - float(animals.size() / 2), 1, 0});
    }
}

void MeasureFrames(HeadlessHost& host, Costs& costs) {
    GatherAnimals();
    // These frames are not recorded, so the stir caused by moving the animals stays out of the
    // samples.
    for (int i = 0; i < SETTLING_FRAMES; ++i) host.Frame();
    std::vector<double> real;
    std::vector<double> processor;
    for (int i = 0; i < PLAIN_FRAMES; ++i) {
        // Time in which this thread waits for a processor is left out, unlike in the real time
        // that Frame returns.
        const double before = ProcessorSeconds(CLOCK_THREAD_CPUTIME_ID);
        real.push_back(host.Frame());
        processor.push_back(ProcessorSeconds(CLOCK_THREAD_CPUTIME_ID) - before);
    }
    costs.frameP50 = PercentileMs(real, 0.5);
    costs.frameP99 = PercentileMs(real, 0.99);
    costs.frameProcessorP99 = PercentileMs(processor, 0.99);
}

void MeasureDrawing(HeadlessHost& host, Costs& costs) {
    GatherAnimals();
    // The first draws can carry one-off costs, so they run before the samples begin.
    for (int i = 0; i < WARMING_DRAWS; ++i) host.Draw();
    std::vector<double> drawn;
    std::vector<double> processor;
    for (int i = 0; i < DRAWN_FRAMES; ++i) {
        // The process clock adds up the threads, so the result can exceed the real time of the
        // same frame.
        const double before = ProcessorSeconds(CLOCK_PROCESS_CPUTIME_ID);
        const double frame = host.Frame();
        // A sample is the game's frame and its picture together, as a player would wait for both.
        drawn.push_back(frame + host.Draw());
        processor.push_back(ProcessorSeconds(CLOCK_PROCESS_CPUTIME_ID) - before);
    }
    costs.drawnP50 = PercentileMs(drawn, 0.5);
    costs.drawnP99 = PercentileMs(drawn, 0.99);
    costs.drawnProcessorP50 = PercentileMs(processor, 0.5);
}

void MeasureSave(Costs& costs) {
    std::vector<double> saves;
    for (int i = 0; i < SAVES; ++i) {
        saves.push_back(Seconds([] {
            // A failed save must not pass for a quick one, so it ends the benchmark.
            if (!BoughsteadSerializer::Instance->SaveGraph(Tree::instance->GetGraph())) {
                throw std::runtime_error("the house cannot be saved");
            }
        }));
    }
    // The median of nine is the fifth, so one slow write to disk does not change it much.
    costs.save = PercentileMs(saves, 0.5);
}

}  // namespace

Costs Measure(HeadlessHost& host, int plankCount) {
    Costs costs;
    // Has to come first: the other steps need the loaded map, and the saves need the restored
    // tree.
    MeasureRestore(host, SampleHouse(plankCount), costs);
    MeasureFrames(host, costs);
    MeasureDrawing(host, costs);
    MeasureSave(costs);
    return costs;
}

}  // namespace tools
