/// What the club's parental gate looks like: the question, the year so far, and a number pad.
#pragma once

namespace ombrelo::club {

void RegisterGateScenes();

}  // namespace ombrelo::club
