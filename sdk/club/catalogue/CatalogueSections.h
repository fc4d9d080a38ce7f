/// The catalogue's sections of the club page: the released games and the games to come.
#pragma once

#include "sdk/club/page/ClubPage.h"

namespace ombrelo::club {

void AddReleasedGamesSection(const Page& page);
void AddUpcomingGamesSection(const Page& page);

}  // namespace ombrelo::club
