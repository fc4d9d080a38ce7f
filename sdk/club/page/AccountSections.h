/// What the club screen shows of the account: its header, and the sections for signing in, feedback and privacy.
#pragma once

#include "sdk/club/page/ClubPage.h"

namespace ombrelo::club {

/// Along the top of `safeArea`; its colour reaches on to the edges of the screen.
void AddHeader(UiNode safeArea, float height, bool portrait);

void AddSignInSection(const Page& page);
void AddFeedbackSection(const Page& page);
void AddFooter(const Page& page);

}  // namespace ombrelo::club
