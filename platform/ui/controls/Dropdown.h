/// One choice from a list that opens on a tap.
#pragma once

#include "platform/ui/Elements.h"

namespace engine {

class Dropdown final : public Control, public ClickHandler {
public:
    Ref<Label> caption;  // shows the choice, and lends the list its style
    ImageDef listImage;
    Color listBorder = CLEAR;
    Color chosenColor = Rgb(0x35b795, 0.3f);

    Event<int> OnValueChanged;

    const std::vector<std::string>& Options() const { return m_options; }

    /// Keeps the index if it can, and tells nobody.
    void SetOptions(std::vector<std::string> options);

    /// An index into the options; 0 when there are none.
    int Value() const { return m_value; }
    void SetValue(int index, bool notify = true);

    /// The list is "Popup/List", and each row in it is named after its option.
    void Open();
    void Close();
    bool IsOpen() const { return m_popup != nullptr; }

    void OnPointerClick(const Pointer& pointer) override;

private:
    void OnDisable() override;

    RectDef ListRect() const;

    std::vector<std::string> m_options;
    int m_value = 0;
    Ref<Object> m_popup;
};

}  // namespace engine
