/// The club screen: a header above a page.
#pragma once

namespace ombrelo::club {

void RegisterClubScenes();

}  // namespace ombrelo::club
