#include "sdk/core/logo/ProgressBar.h"

#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace ombrelo {

using namespace engine;

void ProgressBar::OnCreate() {
    m_fillImage = GetObject().Get<Image>();
    m_fillText = GetObject().InChildren<Label>();
}

void ProgressBar::Refresh() {
    if (m_isDone) {
        OnDoneEvent.Raise();
        OnDoneEvent.Clear();
        OnChangeEvent.Clear();
        return;
    }
    OnChangeEvent.Raise(float(ReportedPercent()));
    if (m_fillImage) m_fillImage->fillAmount = m_value;
    if (m_fillText) m_fillText->SetText(m_value > 1 ? " Done!" : std::to_string(Percent()) + '%');
    m_isDone = m_value >= 1;
}

}  // namespace ombrelo
