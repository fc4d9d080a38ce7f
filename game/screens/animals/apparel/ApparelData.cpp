/*
 * Keeps what one animal wears as a list of category names with article ids, and carries it to and
 * from the saved data as JSON, under a key made from the animal's name. The lookups go by name and
 * changing an article does not add an entry, so a usable record needs its entries from the start,
 * which is what Undressed and the fallback in Load provide.
 */
#include "game/screens/animals/apparel/ApparelData.h"

#include "platform/base/JsonRecord.h"
#include "sdk/core/storage/SavedData.h"

namespace game {

namespace {

// "Mossling" gives "Mossling_apparel".
std::string OutfitKey(std::string_view animal) {
    return std::string(animal) + "_apparel";
}

}  // namespace

ApparelData ApparelData::Undressed() {
    ApparelData data;
    for (const ApparelCategory& category : APPAREL_CATEGORIES) data.AddApparelCatData({std::string(category.name)});
    return data;
}

std::optional<ApparelData> ApparelData::Load(std::string_view animal) {
    const std::string text = ombrelo::SavedData::GetJSON(OutfitKey(animal));
    if (text.empty()) return std::nullopt;

    // A record without entries could never hold anything again.
    const auto data = engine::TryFromJson<ApparelData>(text);
    return data && !data->m_categoriesData.empty() ? *data : Undressed();
}

void ApparelData::Store(std::string_view animal) const {
    ombrelo::SavedData::SetJSON(OutfitKey(animal), engine::ToJson(*this));
}

void ApparelData::WearArticle(std::string_view categName, int articleId) {
    // Should a name occur twice, the first entry changes, and GetArticleId reads that same one.
    const auto entry = std::ranges::find(m_categoriesData, categName, &ApparelCategoryData::categName);
    if (entry != m_categoriesData.end()) entry->AddArticle(articleId);
}

bool ApparelData::Wears(std::string_view categName) const {
    return std::ranges::any_of(m_categoriesData, [categName](const ApparelCategoryData& entry) {
        return entry.categName == categName && entry.articleId != NO_ARTICLE;
    });
}

int ApparelData::GetArticleId(std::string_view categName) const {
    const auto entry = std::ranges::find(m_categoriesData, categName, &ApparelCategoryData::categName);
    return entry == m_categoriesData.end() ? NO_ARTICLE : entry->articleId;
}

}  // namespace game
