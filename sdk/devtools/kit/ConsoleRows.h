/// Builds the inside of a console tab, top to bottom, in the console's look. It lays itself out in both orientations.
///
///     Template::Register("DebugConsole_ContentShop", [](Object& tab) {
///         ShopTab& shop = tab.Add<ShopTab>();
///         ConsoleRows rows = ConsoleRows::Scrolling(tab);
///         rows.Heading("Wallet");
///         ConsoleRows line = rows.Row("Coins");
///         shop.coinsText = line.Text("CoinsText");
///         line.Button("AddCoins", "Add 100").OnClick.Subscribe(&shop, &ShopTab::AddCoins);
///     });
#pragma once

#include "sdk/devtools/kit/ConsoleLook.h"

namespace ombrelo {

/// A column or a row that is being filled. It is for the time of building, and is not to be kept.
class ConsoleRows {
public:
    /// A column that fills `parent` and scrolls.
    static ConsoleRows Scrolling(engine::UiNode parent);
    /// A column that fills `parent` and stands still; a `List` in it takes the room that the rest leaves.
    static ConsoleRows Fixed(engine::UiNode parent);
    /// Makes `object` itself a card, for the template of something that goes into a list.
    static ConsoleRows AsCard(engine::Object& object, engine::Color color = console_look::CARD);

    /// The parent of what has been added, and the place for rows that are made later.
    engine::Object& Content() const { return m_content; }
    /// The scroll view that it stands in, or null.
    engine::ScrollView* View() const { return m_content.InParents<engine::ScrollView>(); }

    /// Side by side: texts, fields and toggles share the width that buttons leave. Four buttons fit.
    ConsoleRows Row(std::string name) const;
    ConsoleRows Column(std::string name) const;
    /// A column on a rounded background.
    ConsoleRows Card(std::string name) const { return AsCard(m_content.AddChild(std::move(name))); }
    /// A column that scrolls, inside a `Fixed` one.
    ConsoleRows List(std::string name) const;

    engine::Label& Heading(std::string text) const;
    /// Wraps, and is as high as it needs.
    engine::Label& Text(std::string name, std::string text = {},
                        const engine::TextStyle& style = console_look::Text()) const;
    engine::Button& Button(std::string name, std::string text, engine::Color color = console_look::ACCENT) const;
    engine::Toggle& Toggle(std::string name, std::string text) const;
    engine::InputField& Field(std::string name, const engine::InputFieldDef& def = {}) const;
    engine::Dropdown& Dropdown(std::string name, std::vector<std::string> options = {}) const;

private:
    ConsoleRows(engine::Object& content, bool isRow) : m_content(content), m_isRow(isRow) {}

    static ConsoleRows ScrollingIn(engine::UiNode frame, engine::Insets padding);

    engine::Object& m_content;
    bool m_isRow;
};

/// Empties a list at once.
void DestroyRows(const engine::Object& list);

/// The text on a button.
engine::Label& CaptionOf(const engine::Button& button);
/// Gives a button a signal colour, under dark text.
void ShowSignal(const engine::Button& button, std::string text, engine::Color color);

}  // namespace ombrelo
