/// A developer's check that a record survives the way to a file and back. No shipped scene holds it.
#pragma once

#include "game/shell/Engine.h"
#include "platform/scene/Object.h"

namespace game {

class SceneObjectToSerialize : public Component {
public:
    int integerVal = 1;
    float floatVal = 1;
    std::string stringVal = "default";
    bool boolVal = false;

    void Initialize() {}
    void Initialize(int integer, float number, std::string text, bool flag);

    void Fields(auto& f) {
        f("integerVal", integerVal);
        f("floatVal", floatVal);
        f("stringVal", stringVal);
        f("boolVal", boolVal);
    }
};

class TestSerializable : public Component {
public:
    static constexpr std::string_view FILE_NAME = "saveStagioClassObject.dat";

    Ref<SceneObjectToSerialize> sceneObjectToSerialize;

private:
    void OnCreate() override;
};

}  // namespace game
