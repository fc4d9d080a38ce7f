/// What advertising does as the process starts.
#pragma once

namespace ombrelo {

/// A start hook, before the first scene: offers the connectors and readies the configuration gate.
void StartAds();

}  // namespace ombrelo
