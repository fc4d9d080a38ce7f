/// What the player has bought, with diamonds or with an ad, as the saved data remembers it.
#pragma once

#include <string>
#include <string_view>

namespace game {

/// A purchase goes by the name of its button: "Item_Sofa", "Char_Bunny", "Dressup_hat_2".
class Purchases {
public:
    static bool IsBought(std::string_view button);
    static void Save(std::string_view button);

    /// "Char_Bunny" for "Bunny".
    static std::string AnimalButton(std::string_view animal);
};

}  // namespace game
