/*
 * Zip() lists a folder into items in memory, packs them and only then writes the archive. Both
 * Extract() calls turn exceptions into a log line and false; below them, each entry goes through
 * ExtractRelativeToDirectory(), which checks where it would land, and ExtractToFile(), which
 * writes it.
 */
#include "sdk/core/archive/ZipUtils.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <istream>

#include "platform/base/ReadFile.h"
#include "platform/storage/Files.h"

namespace ombrelo {

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr std::string_view EXTRACT_FAILED = "ZipUtils::Extract, Failed unzipping archive with message: ";

// Holds the whole file in memory, with its time cut to full seconds. A file that cannot be read
// throws, which fails the whole archive.
ZipItem FileItem(const fs::directory_entry& file, std::string name) {
    std::optional<std::string> bytes = ReadFile(file.path());
    if (!bytes) throw ZipError("Cannot read " + file.path().string());
    const auto modified =
        std::chrono::floor<std::chrono::seconds>(fs::file_time_type::clock::to_sys(file.last_write_time()));
    return {std::move(name), std::move(*bytes), std::chrono::system_clock::to_time_t(modified)};
}

std::vector<ZipItem> ItemsBelow(const fs::path& folder, const fs::path& base, const fs::path& archive) {
    std::vector<ZipItem> items;
    for (const fs::directory_entry& found : fs::recursive_directory_iterator(folder)) {
        // The archive may lie inside the folder being packed, and an older copy of it must not be
        // packed into the new one. The paths compare equal because Zip() resolves both beforehand.
        if (found.is_symlink() || found.path() == archive) continue;
        // For /a/b/c.txt this is "c.txt" with the base /a/b, and "b/c.txt" with the base /a.
        const std::string name = found.path().lexically_relative(base);
        if (found.is_regular_file()) items.push_back(FileItem(found, name));
        // Only an empty folder needs an entry of its own, marked by the final slash; others follow
        // from the names of their files.
        if (found.is_directory() && fs::is_empty(found)) items.push_back({name + '/'});
    }
    // Directory iteration has no set order; sorting makes the order of entries repeatable.
    std::ranges::sort(items, {}, &ZipItem::name);
    return items;
}

void RefuseLinkEntry(const ZipEntry& entry) {
    if (entry.isSymbolicLink) throw ZipError(fmt::format("The entry {} is a symbolic link", entry.name));
}

}  // namespace

bool ZipUtils::Zip(const std::string& source_folder_path, const std::string& destination_zip_path,
                   CompressionLevel compression_level, bool include_base_directory) {
    try {
        const fs::path folder = fs::canonical(source_folder_path);
        // The archive need not exist yet, which canonical() would refuse.
        const fs::path archive = fs::weakly_canonical(fs::absolute(destination_zip_path));
        const auto items = ItemsBelow(folder, include_base_directory ? folder.parent_path() : folder, archive);
        if (const auto error = ReplaceFile(archive, ZipArchive::Pack(items, compression_level))) {
            throw std::system_error(error, archive);
        }
        return true;
    } catch (const std::exception& error) {
        Log::Error("ZipUtils::Zip, Failed zipping folder with message: {}", error.what());
        return false;
    }
}

bool ZipUtils::Extract(const std::string& archive_path, const std::string& destination_folder) {
    try {
        ExtractToDirectory(archive_path, destination_folder);
        return true;
    } catch (const std::exception& error) {
        // An exception carries no stack, so the call that failed stands for it.
        Log::Error("{}{}, Stack: ZipUtils::ExtractToDirectory({}, {})", EXTRACT_FAILED, error.what(), archive_path,
                   destination_folder);
        return false;
    }
}

// Reads the rest of the stream into memory before anything is extracted.
bool ZipUtils::Extract(std::istream& stream, const std::string& destination_folder) {
    try {
        ExtractToDirectory(ZipArchive::FromBytes({std::istreambuf_iterator(stream), {}}), destination_folder);
        return true;
    } catch (const std::exception& error) {
        Log::Error("{}{}", EXTRACT_FAILED, error.what());
        return false;
    }
}

void ZipUtils::ExtractToDirectory(const std::string& archive_path, const std::string& folder) {
    ExtractToDirectory(ZipArchive::FromFile(archive_path), folder);
}

void ZipUtils::ExtractToDirectory(const ZipArchive& archive, const std::string& folder, bool overwrite) {
    for (const ZipEntry& entry : archive.Entries()) ExtractRelativeToDirectory(entry, folder, overwrite);
}

void ZipUtils::ExtractRelativeToDirectory(const ZipEntry& entry, const std::string& folder, bool overwrite) {
    if (folder.empty()) throw std::invalid_argument("Missing argument: _destination_directory_name");
    RefuseLinkEntry(entry);
    fs::create_directories(folder);
    // The folder must exist for canonical() to work. The empty part adds a final slash, without
    // which "../out2/x" would pass the prefix test for a folder named "out".
    const fs::path root = fs::canonical(folder) / "";
    const fs::path target = (root / entry.name).lexically_normal();
    if (!target.string().starts_with(root.string())) {
        throw ZipError(fmt::format("The entry {} lies outside the folder", entry.name));
    }

    fs::path walked = root;
    // The test above looks at the text of the path only; a link already on disk could still lead
    // elsewhere. Each part is checked, the last included, and parts that do not exist yet pass.
    for (const fs::path& part : target.lexically_relative(root)) {
        walked /= part;
        if (fs::is_symlink(walked)) throw ZipError(fmt::format("The entry {} lies behind a symbolic link", entry.name));
    }

    // For "a/b/" the parent path is a/b itself, so this line makes the folder and there is no file
    // left to write.
    fs::create_directories(target.parent_path());
    if (target.has_filename()) ExtractToFile(entry, target, overwrite);
}

void ZipUtils::ExtractToFile(const ZipEntry& entry, const std::string& path, bool overwrite) {
    if (path.empty()) throw std::invalid_argument("Missing argument: _destination_file_name");
    RefuseLinkEntry(entry);
    entry.WriteTo(path, overwrite);
}

}  // namespace ombrelo
