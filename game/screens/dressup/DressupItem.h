/// An article's button in the wardrobe: a tap, or a drag out of it, chooses the article.
#pragma once

#include "game/screens/panels/items/UIItem.h"

namespace game {

/// One that is never initialized takes the article off.
class DressupItem : public UIItem {
public:
    /// With the category's id, the article's id, and the names of the tab and of the button.
    static inline Event<int, int, const std::string&, const std::string&> OnItemChosen;

    /// Besides a drag to the right, one in this direction chooses the article.
    explicit DressupItem(SpawnSwipeDirection towardsAnimal = SpawnSwipeDirection::RIGHT) {
        m_itemSpawnAdditionalDirection = towardsAnimal;
    }

    /// Names the button "Dressup_" and `itemName`.
    void Initialize(std::string categoryName, int categoryId, const std::string& itemName, int itemId);

    void SetCategory(int categoryId) { m_categId = categoryId; }
    int CategoryId() const { return m_categId; }
    int ItemId() const { return m_itemId; }

    void OnPointerClick(const Pointer& pointer) override;

private:
    void OnStart() override;
    void OnFrame() override;
    void Unlock() override;

    void Choose();

    std::string m_categoryName;
    std::string m_itemName;
    int m_categId = 0;
    int m_itemId = -1;
};

}  // namespace game
