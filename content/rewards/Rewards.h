/// Stars, diamonds and the three kinds of gift, and what hands the gifts out.
#pragma once

#include "content/kit/Stage.h"

namespace content {

void RegisterRewardTemplates();

/// After the house.
void AddRewardsManager(Scene& scene);

}  // namespace content
