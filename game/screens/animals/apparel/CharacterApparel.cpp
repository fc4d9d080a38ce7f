/*
 * Turns an animal's outfit record into one combined skin on its skeleton. Initialize sorts the
 * skeleton's skins into groups, loads the record and then applies it; the groups come first
 * because Choose checks an id against their size.
 */
#include "game/screens/animals/apparel/CharacterApparel.h"

#include "platform/base/Strings.h"

namespace game {

std::string CharacterApparel::BaseSkinName(std::string_view animal) {
    return animal == "Raccoon" ? "racoon" : ToLower(animal);
}

std::vector<const Skin*> CharacterApparel::ArticlesOf(const SkeletonData& data, CategoryIds category) {
    std::vector<const Skin*> skins;
    for (const Skin& skin : data.Skins()) {
        // The whole part before the first underscore has to match: "dressUpHat/hat_3" is a hat,
        // "dressUpHat/hat3" is not.
        if (Split(skin.name, '_').front() == CategoryOf(category).skinGroup) skins.push_back(&skin);
    }
    return skins;
}

void CharacterApparel::Initialize(SkeletonAnimation& skeleton, std::string name) {
    m_skeletonAnimation = skeleton;
    m_name = std::move(name);
    for (const ApparelCategory& category : APPAREL_CATEGORIES)
        m_groups[std::size_t(category.id)].skins = ArticlesOf(skeleton.Data(), category.id);
    LoadApparelData();
    Apply();
}

void CharacterApparel::LoadApparelData() {
    const std::optional<ApparelData> saved = ApparelData::Load(m_name);
    if (!saved) return;
    m_apparelData = *saved;
    for (const ApparelCategory& category : APPAREL_CATEGORIES) Choose(category.id, saved->GetArticleId(category.name));
}

void CharacterApparel::Choose(CategoryIds category, int articleId) {
    // With 4 hats, ids 0 to 3 can be worn. Id 7 still goes into the record, but the group holds
    // NO_ARTICLE.
    const bool exists = articleId >= 0 && articleId < ArticleCount(category);
    m_groups[std::size_t(category)].worn = exists ? articleId : NO_ARTICLE;
    m_apparelData.WearArticle(CategoryOf(category).name, articleId);
}

void CharacterApparel::Apply() const {
    // A sorted copy, as the table itself stays in id order. The articles join the base skin as
    // bodysuit, hat, dress, pants, shirt, glasses.
    auto bottomToTop = APPAREL_CATEGORIES;
    std::ranges::sort(bottomToTop, {}, &ApparelCategory::skinLayer);

    Skin mixAndMatchSkin{.name = "mixnmatch"};
    mixAndMatchSkin.Add(m_skeletonAnimation->Data().FindSkin(BaseSkinName(m_name)));
    for (const ApparelCategory& category : bottomToTop) {
        const Group& group = m_groups[std::size_t(category.id)];
        if (group.worn != NO_ARTICLE) mixAndMatchSkin.Add(group.skins.at(std::size_t(group.worn)));
    }
    m_skeletonAnimation->SetSkin(std::move(mixAndMatchSkin));
}

}  // namespace game
