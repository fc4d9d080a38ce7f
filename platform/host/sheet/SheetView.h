/// The objects of the system sheet that is up.
#pragma once

#include "platform/host/sheet/SystemSheet.h"
#include "platform/ui/Elements.h"

namespace engine {

class SheetView final : public Component {
public:
    static SheetView& Create(SystemSheet sheet, const SheetDef& def);

    void Apply(const SheetDef& def);

private:
    void Build(SystemSheet sheet, const SheetDef& def);
    void AddScrollingText();

    Ref<Label> m_title;
    Ref<RectTransform> m_body;
    Ref<ScrollView> m_scroll;
    Ref<Label> m_text;
    Ref<Label> m_acceptText;
    Ref<Object> m_close;
};

}  // namespace engine
