/// Draws the sample catalogue's pictures and films from the furniture of our own art.
#pragma once

#include <filesystem>

namespace tools {

/// `art` is the folder of the art's sheets, beside which lies the palette.
void BakeCatalogue(const std::filesystem::path& art, const std::filesystem::path& palette,
                   const std::filesystem::path& out);

}  // namespace tools
