/// The full-screen sample ad, in the body of the system sheet: the picture, a countdown, and a button to click.
#pragma once

#include "platform/host/ads/SampleAd.h"
#include "platform/host/ads/SampleAdPicture.h"
#include "platform/host/sheet/SystemSheet.h"

namespace engine {

/// "AdLink" reports a click, and "AdFinished" appears when the countdown has run out.
class SampleAdCard final : public Component {
public:
    SampleAdCard(SampleAdKind kind, SystemSheet sheet, SampleAd::Listener listener);

private:
    void OnCreate() override;
    void OnFrame() override;

    void AddCountdown();
    void Finish();

    SampleAdKind m_kind;
    SystemSheet m_sheet;
    SampleAd::Listener m_listener;
    float m_secondsLeft;

    Ref<SampleAdPicture> m_picture;
    Ref<Image> m_ring;
    Ref<Label> m_number;
    Ref<Label> m_message;
    Ref<Object> m_finished;
};

}  // namespace engine
