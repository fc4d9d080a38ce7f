/// The templates of the blocker, the banner, the loading popup and the toast.
#pragma once

namespace ombrelo::club {

void RegisterStandardPopups();

}  // namespace ombrelo::club
