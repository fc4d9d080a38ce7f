/// A named copy of what the application has stored in its data folder.
#pragma once

#include <string>

#include "platform/culture/DateTime.h"

namespace ombrelo {

enum class SnapshotStorageType { Local = 0, Online = 1 };

struct GameSnapshot {
    SnapshotStorageType storage_type = SnapshotStorageType::Local;
    engine::DateTime creation_date;
    std::string name;
    std::string path;  // its folder, or the address of its download
};

}  // namespace ombrelo
