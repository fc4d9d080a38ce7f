/// Stands in for the studio's tools library: a key-value store on disk, an app-set id, an install referrer, the memory
/// figures and a stall watchdog.
#pragma once

#include "platform/java/Java.h"

namespace engine {

std::vector<JavaClassDef> ToolsLibrary();

}  // namespace engine
