/// The six categories of clothes, and the saved record of what one animal wears.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

enum class CategoryIds { BODYSUITS, SHIRTS, PANTS, DRESSES, HATS, GLASSES };

/// The article id that stands for nothing worn. Any other is the index of a skin in its group.
constexpr int NO_ARTICLE = -1;

struct ApparelCategory {
    CategoryIds id;
    std::string_view name;       // in the record
    std::string_view skinGroup;  // the names of its skins, up to the first "_"
    int skinLayer;               // a higher one is laid over a lower one
    std::optional<CategoryIds> excludes;
};

/// In the order of their ids, which is that of a new record.
inline constexpr std::array<ApparelCategory, 6> APPAREL_CATEGORIES{{
    {CategoryIds::BODYSUITS, "bodies", "dressUpSuit/suit", 0, {}},
    {CategoryIds::SHIRTS, "shirts", "dressUpShirts/shirt", 4, CategoryIds::DRESSES},
    {CategoryIds::PANTS, "pants", "dressUpPants/pants", 3, {}},
    {CategoryIds::DRESSES, "dresses", "dressUpDress/dress", 2, CategoryIds::SHIRTS},
    {CategoryIds::HATS, "hats", "dressUpHat/hat", 1, {}},
    {CategoryIds::GLASSES, "glasses", "dressUpGlasses/glasses", 5, {}},
}};

constexpr const ApparelCategory& CategoryOf(CategoryIds id) {
    return APPAREL_CATEGORIES.at(std::size_t(id));
}

struct ApparelCategoryData {
    std::string categName;
    int articleId = NO_ARTICLE;

    void AddArticle(int id) { articleId = id; }

    void Fields(auto& f) {
        f("categName", categName);
        f("articleId", articleId);
    }
};

class ApparelData {
public:
    /// An entry for each category, with nothing worn.
    static ApparelData Undressed();

    /// Nothing if the animal has no saved outfit; `Undressed` if it has one that cannot be read.
    static std::optional<ApparelData> Load(std::string_view animal);

    /// Into the saved data, which writes its file in its own time.
    void Store(std::string_view animal) const;

    void AddApparelCatData(ApparelCategoryData data) { m_categoriesData.push_back(std::move(data)); }

    /// Changes nothing if the record has no entry of that name.
    void WearArticle(std::string_view categName, int articleId);
    bool Wears(std::string_view categName) const;
    int GetArticleId(std::string_view categName) const;

    void Fields(auto& f) { f("m_categoriesData", m_categoriesData); }

private:
    std::vector<ApparelCategoryData> m_categoriesData;
};

}  // namespace game
