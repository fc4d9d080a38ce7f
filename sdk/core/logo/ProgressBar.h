/// A bar that shows a value, and tells when it has been seen full.
#pragma once

#include "platform/base/Event.h"
#include "platform/scene/Object.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace ombrelo {

/// It fills the image of its object and writes into the label below that; either may be missing.
class ProgressBar : public engine::Component {
public:
    /// In each frame until it is full, in per cent.
    engine::Event<float> OnChangeEvent;
    /// In the frame after the one that shows it full. Both events then lose their listeners.
    engine::Event<> OnDoneEvent;

    /// From 0 to 1; it is not clamped.
    float Value() const { return m_value; }
    void SetValue(float value) { m_value = value; }

    void OnChange(const Tracked* owner, std::function<void(float)> call) {
        OnChangeEvent.Subscribe(owner, std::move(call));
    }
    void OnDone(const Tracked* owner, std::function<void()> call) { OnDoneEvent.Subscribe(owner, std::move(call)); }

    /// The step of a frame.
    void Refresh();

protected:
    /// What is shown.
    int Percent() const { return int(m_value * 100); }
    /// What listeners are told: here, only whether it is full.
    virtual int ReportedPercent() const { return int(m_value) * 100; }

private:
    void OnCreate() override;
    void OnFrame() override { Refresh(); }

    engine::Ref<engine::Image> m_fillImage;
    engine::Ref<engine::Label> m_fillText;
    float m_value = 0;
    bool m_isDone = false;
};

}  // namespace ombrelo
