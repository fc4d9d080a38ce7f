#include "sdk/core/native/VexaToolsAndroid.h"

#include "platform/java/Java.h"

namespace ombrelo {

using namespace engine;

void VexaToolsAndroid::Init(Text event_object_name) {
    if (!Java::available) return;
    if (!m_nativeBridge) {
        m_activity = Java::CurrentActivity();
        m_context = Java::ApplicationContext(m_activity);
        m_nativeBridge =
            JavaObject::Class(ANDROID_NATIVE_BRIDGE_CLASS).CallStatic<JavaObject>("getInstance", m_activity);
        Tell("setEventObjectName", event_object_name);
    }
    Tell("init", m_activity, m_context);
    Tell("initAnrWatchdog", WATCHDOG_TIMEOUT);
}

std::string VexaToolsAndroid::GetValue(Text key, Text default_value) {
    const std::string answer = Ask(std::string(), "getValue", key, default_value);
    return answer.empty() ? default_value : answer;
}

}  // namespace ombrelo
