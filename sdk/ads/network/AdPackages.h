/// Each package offers its connector, and registers its versions and its self-test, in its own folder.
#pragma once

namespace ombrelo {

void RegisterVexaAdsPackage();
void RegisterIronSourcePackage();
void RegisterSuperAwesomePackage();
void RegisterKidozPackage();
void RegisterSoomlaPackage();

}  // namespace ombrelo
