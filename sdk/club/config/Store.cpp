/*
 * Defines `BuildStore::current`; `CLUB_STORE` must expand to an enumerator's name.
 */
#include "sdk/club/config/Store.h"

namespace ombrelo {

Store BuildStore::current = Store::CLUB_STORE;

}  // namespace ombrelo
