/*
 * Fills the wardrobe's tabs with article buttons and switches between them. A tab creates its
 * buttons once, inside the shared area, and from then on they are only shown or hidden. A click
 * runs Activate, whose event makes CategoriesContent hide the tabs before the chosen one shows
 * itself.
 */
#include "game/screens/dressup/Categories.h"

#include "game/shell/Sound.h"
#include "platform/base/Strings.h"

namespace game {

namespace {

// Takes the number after the last underscore: "hat_2" gives 2. A name without a number there gives
// 0.
int ArticleIdOf(const std::string& templateName) {
    return ParseNumber<int>(Split(templateName, '_').back()).value_or(0);
}

}  // namespace

void ItemsContent::OnCreate() {
    m_defaultRemoveItem = GetObject().InChildren<DressupItem>();
    m_defaultRemoveItem->GetObject().SetName("RemoveItemBtn");
}

void ItemsContent::AddItems(const Refs<DressupItem>& items, int categId) {
    SetCategoryId(categId);
    for (DressupItem* item : items) item->GetObject().SetActive(true);
}

void ItemsContent::RemoveItems(const Refs<DressupItem>& items) {
    for (DressupItem* item : items) item->GetObject().SetActive(false);
}

void Category::OnCreate() {
    for (const Template& article : itemTemplates) {
        auto& item = article.Instantiate<DressupItem>({.parent = &m_itemsContent->GetObject()});
        item.Initialize(Name(), categoryId, article.Name(), ArticleIdOf(article.Name()));
        m_items.emplace_back(item);
    }
}

void Category::OnPointerClick(const Pointer&) {
    if (!m_isActive) Activate();
}

void Category::Activate() {
    // Comes first because SwitchTo hides every tab, this one too, and Hide clears m_isActive;
    // raised after Show, it would leave the new tab empty.
    OnCategoryActivate.Raise(*this);
    Show();
    m_isActive = true;
}

void Category::Show() {
    m_itemsContent->AddItems(m_items, categoryId);
    m_activeItemBg->SetActive(true);
}

void Category::Hide() {
    m_itemsContent->RemoveItems(m_items);
    m_activeItemBg->SetActive(false);
    m_isActive = false;
}

void CategoriesContent::OnStart() {
    m_categories = GetObject().AllInChildren<Category>();
    Category::OnCategoryActivate.Subscribe(this, &CategoriesContent::SwitchTo);
    if (!m_categories.empty()) m_categories.front()->Activate();
    // Only now, so that the first tab comes up without a sound.
    m_audioSource = SetUpSource(GetObject().Require<AudioSource>());
}

void CategoriesContent::SwitchTo(Category& category) {
    if (m_activeCategory == &category) return;
    if (m_audioSource) m_audioSource->Play(m_selectSound);
    m_activeCategory = category;
    for (Category* tab : m_categories) tab->Hide();
}

}  // namespace game
