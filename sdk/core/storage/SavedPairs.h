/// Texts by key, in the order in which the keys were first set.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ombrelo {

struct SavedDataParserPair {
    std::string k;
    std::string v;

    void Fields(auto& f) {
        f("k", k);
        f("v", v);
    }
    bool operator==(const SavedDataParserPair&) const = default;
};

class SavedPairs {
public:
    /// Null if there is none; good until the next change.
    const std::string* Find(std::string_view key) const;
    void Set(std::string_view key, std::string_view value);
    void Remove(std::string_view key);

    bool IsEmpty() const { return m_list.empty(); }
    const std::vector<SavedDataParserPair>& List() const { return m_list; }

private:
    std::vector<SavedDataParserPair> m_list;
    std::map<std::string, std::size_t, std::less<>> m_places;
};

/// What a saved-data file holds.
struct SavedDataParserPairs {
    std::vector<SavedDataParserPair> pairs;

    /// Of a key that is named twice, the last value counts.
    SavedPairs ToDictionary() const;

    void Fields(auto& f) { f("pairs", pairs); }
};

}  // namespace ombrelo
