/// The nine animals of the house.
#pragma once

#include "content/kit/Stage.h"

namespace content {

/// After the house. Each is a child of the object returned, under its own name, and hidden until it is released.
Object& AddAnimals(Scene& scene);

}  // namespace content
