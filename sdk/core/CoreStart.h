/// The core's start hook, for before the first scene: its templates, version providers and self-tests.
#pragma once

namespace ombrelo {

void StartCore();

}  // namespace ombrelo
