/// What puts the analytics into an application.
#pragma once

#include "platform/scene/Object.h"

namespace ombrelo {

/// The start hook for before the first scene.
void StartAnalytics();

/// For the SDK's root, after the native tools and the debug console.
void AddAnalytics(engine::Object& root);

}  // namespace ombrelo
