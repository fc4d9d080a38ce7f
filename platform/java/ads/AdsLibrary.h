/// Stands in for the studio's Java ads library: it serves the sample ad, and opens no connection. Main thread only.
#pragma once

#include "platform/java/Java.h"

namespace engine {

std::vector<JavaClassDef> AdsLibrary();

}  // namespace engine
