// Checks one animator and writes it without its blanks.
#include "platform/animation/data/StateMachine.h"
#include "tools/bake/common/Baking.h"

namespace {

void Bake(const std::string& source, const std::string& output) {
    const engine::Json json = engine::Json::Parse(tools::ReadSource(source));
    // The result is dropped: reading serves as the check, and it comes before writing so that a
    // faulty animator leaves no output.
    engine::StateMachine::Read(json);
    tools::WriteBaked(output, json.Dump());
}

}  // namespace

int main(int argc, char** argv) {
    // The count includes the program's own name.
    return tools::RunBaker(argc == 3, "bake-animator SOURCE OUTPUT",
                           [argv] { tools::Concerning(argv[1], [argv] { Bake(argv[1], argv[2]); }); });
}
