#include "platform/host/Memory.h"
#include "sdk/core/native/VexaTools.h"

namespace ombrelo {

void VexaToolsDummy::RequestDeviceId() {
    VexaTools::TryInvokeEvent(VexaTools::EVENT_ON_RECEIVED_DEVICE_APP_SET_ID, "Editor");
}

void VexaToolsDummy::RequestInstallReferer() {
    VexaTools::TryInvokeEvent(VexaTools::EVENT_ON_RECEIVED_INSTALL_REFERER,
                              "utm_source=google-play&utm_medium=organic");
}

int VexaToolsDummy::GetCurrentlyUsedMemory() {
    return engine::Memory::HeapMegabytes();
}

int VexaToolsDummy::GetTotalAvailableMemory() {
    return engine::Memory::DeviceMegabytes();
}

}  // namespace ombrelo
