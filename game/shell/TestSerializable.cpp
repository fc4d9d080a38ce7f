/*
 * Fills a record with known values, writes it to a file as JSON and reads it back into the same
 * record. `sceneObjectToSerialize` must be set, as it is used without a check.
 */
#include "game/shell/TestSerializable.h"

#include "platform/base/Application.h"
#include "platform/base/JsonRecord.h"
#include "platform/base/Log.h"
#include "platform/base/ReadFile.h"
#include "platform/storage/Files.h"

namespace game {

void SceneObjectToSerialize::Initialize(int integer, float number, std::string text, bool flag) {
    integerVal = integer;
    floatVal = number;
    stringVal = std::move(text);
    boolVal = flag;
}

void TestSerializable::OnCreate() {
    SceneObjectToSerialize& record = *sceneObjectToSerialize;
    record.Initialize(2, 2.5f, "cock", true);
    const std::string path = Application::DataPath(FILE_NAME);
    if (const auto error = ReplaceFile(path, ToJson(record)))
        Log::Error("{} cannot be written: {}", path, error.message());
    // This runs even if the write failed. Without a readable file, the record keeps the values
    // given above.
    if (const auto text = ReadFile(path)) ReadJsonValue(Json::Parse(*text), record);
}

}  // namespace game
