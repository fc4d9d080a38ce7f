/// Reading and writing zip archives. All of it waits for the disk, and throws for whatever goes wrong.
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

struct zip;

namespace engine {

struct ZipError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Keeps its archive open. The entries of one archive are for one thread at a time.
class ZipEntry {
public:
    /// As stored, so not to be trusted as a path. A folder's ends in "/".
    std::string name;
    std::time_t modified = 0;
    bool isSymbolicLink = false;

    std::string Read() const;

    /// Never through a symbolic link at `path`. A file that could not be written whole is removed.
    void WriteTo(const std::string& path, bool overwrite) const;

private:
    friend class ZipArchive;

    void Stream(const std::function<void(std::string_view)>& take) const;

    std::shared_ptr<::zip> m_archive;
    std::uint64_t m_index = 0;
};

enum class CompressionLevel { Optimal = 0, Fastest = 1, NoCompression = 2 };

/// What goes into an archive.
struct ZipItem {
    std::string name;  // a folder's ends in "/"
    std::string bytes;
    std::time_t modified = 0;
};

class ZipArchive {
public:
    static ZipArchive FromFile(const std::string& path);
    static ZipArchive FromBytes(std::string bytes);

    /// The bytes of an archive of these items.
    static std::string Pack(const std::vector<ZipItem>& items, CompressionLevel level = CompressionLevel::Optimal);

    /// In the archive's order.
    const std::vector<ZipEntry>& Entries() const { return m_entries; }

private:
    std::vector<ZipEntry> m_entries;
};

}  // namespace engine
