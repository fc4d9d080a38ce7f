/// The memory figures of the process and the device, in whole megabytes. Any thread.
#pragma once

namespace engine {

class Memory {
public:
    /// What the process holds in the device's memory; -1 if the system does not tell.
    static int ResidentMegabytes();

    /// What the process has allocated and not freed.
    static int HeapMegabytes();

    static int DeviceMegabytes();
};

}  // namespace engine
