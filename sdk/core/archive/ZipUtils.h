/// Packs a folder into a zip archive and unpacks one into a folder. Any thread; all of it waits for the disk.
#pragma once

#include <iosfwd>

#include "platform/archive/ZipArchive.h"

namespace ombrelo {

class ZipUtils {
public:
    // These report a failure as false and a line in the log. What was extracted before it stays.

    /// Symbolic links are left out.
    static bool Zip(const std::string& source_folder_path, const std::string& destination_zip_path,
                    engine::CompressionLevel compression_level, bool include_base_directory);

    /// Both fail at the first file that exists already.
    static bool Extract(const std::string& archive_path, const std::string& destination_folder);
    static bool Extract(std::istream& stream, const std::string& destination_folder);

    // These throw.

    static void ExtractToDirectory(const std::string& archive_path, const std::string& folder);
    static void ExtractToDirectory(const engine::ZipArchive& archive, const std::string& folder,
                                   bool overwrite = false);

    /// Refuses an entry that is a symbolic link, or that would land outside the folder or behind a link inside it.
    static void ExtractRelativeToDirectory(const engine::ZipEntry& entry, const std::string& folder,
                                           bool overwrite = false);
    static void ExtractToFile(const engine::ZipEntry& entry, const std::string& path, bool overwrite);
};

}  // namespace ombrelo
