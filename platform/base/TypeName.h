/// Types by name, for messages.
#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// As the source spells it, with its namespace.
std::string TypeName(const std::type_info& type);

}  // namespace engine
