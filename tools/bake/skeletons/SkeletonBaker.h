/// Merges the files of a skeleton into one, checks them against the baked sheets, and measures the result.
#pragma once

#include <filesystem>
#include <map>

#include "platform/animation/data/Rig.h"

namespace tools {

class SkeletonBaker {
public:
    /// `artFolder` holds the baked sheets.
    explicit SkeletonBaker(std::filesystem::path artFolder) : m_artFolder(std::move(artFolder)) {}

    /// The rig first, then the files that add to it. Throws `std::runtime_error` with the file and the reason.
    engine::Json Bake(const std::vector<std::filesystem::path>& files);

    /// The baked sheets that the result depends on.
    const std::vector<std::filesystem::path>& SheetsRead() const { return m_sheetsRead; }

private:
    void Add(const engine::Json& json);
    void ReadSheet(const std::string& sheet);
    void CheckPicture(engine::PictureIndex picture) const;
    engine::Rect MeasureBounds() const;

    std::filesystem::path m_artFolder;
    std::vector<std::filesystem::path> m_sheetsRead;
    engine::Rig m_rig;
    engine::Json m_merged;
    std::map<std::string, engine::Rect> m_spriteAreas;  // by id, over all skins
};

}  // namespace tools
