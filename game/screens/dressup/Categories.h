/// The wardrobe: a row of tabs, and the one area in which the active tab shows its articles.
#pragma once

#include "game/screens/dressup/DressupItem.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Template.h"

namespace game {

/// The article area. The first `DressupItem` among its children is the take-off button.
class ItemsContent : public Component {
public:
    /// Shows the buttons, and points the take-off button at their category.
    void AddItems(const Refs<DressupItem>& items, int categId);
    void RemoveItems(const Refs<DressupItem>& items);
    void SetCategoryId(int categId) { m_defaultRemoveItem->SetCategory(categId); }

private:
    void OnCreate() override;

    Ref<DressupItem> m_defaultRemoveItem;
};

/// A tab.
class Category : public Component, public ClickHandler {
public:
    static inline Event<Category&> OnCategoryActivate;

    /// Each has a `DressupItem`, and a name that ends in "_" and the article's id.
    std::vector<Template> itemTemplates;
    Ref<ItemsContent> m_itemsContent;
    int categoryId = 0;
    /// Shown while the tab is active.
    Ref<Object> m_activeItemBg;

    void Activate();
    void Show();
    void Hide();

    void OnPointerClick(const Pointer& pointer) override;

private:
    void OnCreate() override;

    Refs<DressupItem> m_items;
    bool m_isActive = false;
};

/// Keeps exactly one of the tabs below it active, at first the first. Its object needs an audio source.
class CategoriesContent : public Component {
public:
    AudioClip m_selectSound;

private:
    void OnStart() override;
    void SwitchTo(Category& category);

    Ref<Category> m_activeCategory;
    Refs<Category> m_categories;
    Ref<AudioSource> m_audioSource;
};

}  // namespace game
