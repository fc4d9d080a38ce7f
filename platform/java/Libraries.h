/// The Java libraries that the application carries.
#pragma once

#include "platform/java/Java.h"

namespace engine {

/// Asked once, on the first use of Java. A library makes no Java calls while it describes its classes.
std::vector<JavaClassDef> LibraryClasses();

}  // namespace engine
