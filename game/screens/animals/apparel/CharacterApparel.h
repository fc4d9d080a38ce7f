/// Dresses an animal's skeleton: its own skin, combined with one article of each category.
#pragma once

#include "game/screens/animals/apparel/ApparelData.h"
#include "game/shell/Engine.h"
#include "platform/animation/SkeletonAnimation.h"

namespace game {

class CharacterApparel {
public:
    static std::string BaseSkinName(std::string_view animal);

    /// The skins of a category, by article id.
    static std::vector<const Skin*> ArticlesOf(const SkeletonData& data, CategoryIds category);

    /// Reads the animal's saved outfit and puts it on. With none saved it keeps what it wore.
    void Initialize(SkeletonAnimation& skeleton, std::string name);

    /// Changes the record and what is worn; the skeleton shows it at the next `Apply`. An id that the category does
    /// not have shows nothing. What the category excludes is for the caller to take off.
    void Choose(CategoryIds category, int articleId);
    void ChooseBodySuit(int id) { Choose(CategoryIds::BODYSUITS, id); }
    void ChooseShirt(int id) { Choose(CategoryIds::SHIRTS, id); }
    void ChoosePants(int id) { Choose(CategoryIds::PANTS, id); }
    void ChooseDress(int id) { Choose(CategoryIds::DRESSES, id); }
    void ChooseHat(int id) { Choose(CategoryIds::HATS, id); }
    void ChooseGlasses(int id) { Choose(CategoryIds::GLASSES, id); }

    void Apply() const;

    int ArticleCount(CategoryIds category) const { return int(m_groups[std::size_t(category)].skins.size()); }
    int WornArticle(CategoryIds category) const { return m_groups[std::size_t(category)].worn; }
    const ApparelData& Record() const { return m_apparelData; }

private:
    struct Group {
        std::vector<const Skin*> skins;  // in the order of the skeleton's data
        int worn = NO_ARTICLE;
    };

    void LoadApparelData();

    Ref<SkeletonAnimation> m_skeletonAnimation;
    std::string m_name;
    ApparelData m_apparelData = ApparelData::Undressed();
    std::array<Group, APPAREL_CATEGORIES.size()> m_groups;
};

}  // namespace game
