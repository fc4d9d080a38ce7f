/// Stands in for the studio's in-app browser library: it fetches a page, shows its text on the system sheet, and
/// reports to its delegate on the Java thread. Such text has no links, inputs or scripts, whatever the options allow.
#pragma once

#include "platform/java/Java.h"

namespace engine {

std::vector<JavaClassDef> BrowserLibrary();

}  // namespace engine
