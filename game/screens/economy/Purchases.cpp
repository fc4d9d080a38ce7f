/*
 * Keeps purchases in the saved data as the number 1 under "Purchase_" and the button's name.
 */
#include "game/screens/economy/Purchases.h"

#include "sdk/core/storage/SavedData.h"

namespace game {

namespace {

std::string KeyOf(std::string_view button) {
    return "Purchase_" + std::string(button);
}

}  // namespace

// It calls itself at most once more, as the second name is no longer the cat's.
bool Purchases::IsBought(std::string_view button) {
    if (ombrelo::SavedData::GetInt(KeyOf(button)) == 1) return true;
    // Older saves know the cat by another name.
    return button == AnimalButton("Cat") && IsBought(AnimalButton("Kitty"));
}

void Purchases::Save(std::string_view button) {
    ombrelo::SavedData::SetInt(KeyOf(button), 1);
}

std::string Purchases::AnimalButton(std::string_view animal) {
    return "Char_" + std::string(animal);
}

}  // namespace game
