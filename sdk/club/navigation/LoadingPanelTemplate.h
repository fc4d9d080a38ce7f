/// What the club's loading panel looks like.
#pragma once

namespace ombrelo::club {

void RegisterLoadingPanel();

}  // namespace ombrelo::club
