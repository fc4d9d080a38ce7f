#include "sdk/core/storage/SavedPairs.h"

namespace ombrelo {

const std::string* SavedPairs::Find(std::string_view key) const {
    const auto found = m_places.find(key);
    return found == m_places.end() ? nullptr : &m_list[found->second].v;
}

void SavedPairs::Set(std::string_view key, std::string_view value) {
    const auto [entry, isNew] = m_places.try_emplace(std::string(key), m_list.size());
    if (isNew) {
        m_list.push_back({entry->first, std::string(value)});
    } else {
        m_list[entry->second].v = value;
    }
}

void SavedPairs::Remove(std::string_view key) {
    const auto removed = m_places.extract(std::string(key));
    if (!removed) return;
    m_list.erase(m_list.begin() + std::ptrdiff_t(removed.mapped()));
    for (auto& [name, place] : m_places) {
        if (place > removed.mapped()) --place;
    }
}

SavedPairs SavedDataParserPairs::ToDictionary() const {
    SavedPairs dictionary;
    for (const auto& [key, value] : pairs) dictionary.Set(key, value);
    return dictionary;
}

}  // namespace ombrelo
