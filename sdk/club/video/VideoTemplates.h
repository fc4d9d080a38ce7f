/// The template of the full-screen video popup, in both orientations.
#pragma once

namespace ombrelo::club {

void RegisterVideoPopups();

}  // namespace ombrelo::club
