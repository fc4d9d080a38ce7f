/// Stands in for the studio's Java wrapper of the Amazon login: it asks on the account chooser and answers with
/// engine messages to the object that it was given, as the real wrapper does.
#pragma once

#include "platform/java/Java.h"

namespace engine {

std::vector<JavaClassDef> AmazonLibrary();

}  // namespace engine
