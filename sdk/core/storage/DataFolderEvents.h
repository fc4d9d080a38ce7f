/// What those who keep a file of their own in the data folder must know when all of it is copied or replaced.
#pragma once

#include "platform/base/Event.h"

namespace ombrelo {

struct DataFolderEvents {
    /// The folder is about to be copied: the time to write what is still unsaved.
    static inline engine::Event<> OnBeforeCopy;

    /// The folder has been emptied, and may be filled from a copy. What was read from it before must not be written
    /// back.
    static inline engine::Event<> OnReset;
};

}  // namespace ombrelo
