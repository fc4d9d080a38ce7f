/*
 * Reads and writes zip archives in memory through libzip. FromFile loads the whole file and
 * FromBytes lists its entries without unpacking them; an entry is unpacked in Stream, on which
 * Read and WriteTo are built. All entries of an archive share one handle, which also keeps the
 * packed bytes alive, so they work even after their ZipArchive is gone. Pack goes the other way:
 * it adds items to an archive over a memory source, and reads the bytes back once closing has
 * written them.
 */
#include "platform/archive/ZipArchive.h"

#include <array>
#include <cstdio>

#include <fmt/core.h>
#include <sys/stat.h>
#include <zip.h>

#include "platform/base/ReadFile.h"
#include "platform/storage/Descriptor.h"

namespace engine {

namespace {

constexpr std::size_t BUFFER_BYTES = 4096;
constexpr int UNIX_MODE_SHIFT = 16;
constexpr zip_uint32_t FASTEST_LEVEL = 1;
constexpr zip_uint32_t BEST_LEVEL = 9;

/// Just the end record, which the library declines to write.
constexpr std::string_view EMPTY_ARCHIVE{"PK\5\6\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 22};

using Source = std::unique_ptr<zip_source_t, void (*)(zip_source_t*)>;

Source MemorySource(std::string_view bytes) {
    // The 0 leaves the bytes with the caller: the library neither copies nor frees them, so they
    // must outlive the source.
    Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free);
    if (!source) throw std::bad_alloc();
    return source;
}

zip_t* Open(const Source& source, int flags) {
    zip_error_t error;
    zip_error_init(&error);
    zip_t* archive = zip_open_from_source(source.get(), flags, &error);
    // Copied before the error is cleared, as the text may belong to it.
    const std::string message = zip_error_strerror(&error);
    zip_error_fini(&error);
    if (!archive) throw ZipError(message);
    // The open archive owns one reference and drops it in the end. This second one is for Source,
    // which frees its own.
    zip_source_keep(source.get());
    return archive;
}

void Check(zip_t* archive, zip_int64_t result) {
    if (result < 0) throw ZipError(zip_strerror(archive));
}

void Add(zip_t* archive, const ZipItem& item, CompressionLevel level) {
    if (item.name.ends_with('/')) return Check(archive, zip_dir_add(archive, item.name.c_str(), ZIP_FL_ENC_GUESS));

    Source source = MemorySource(item.bytes);
    const zip_int64_t added = zip_file_add(archive, item.name.c_str(), source.get(), ZIP_FL_ENC_GUESS);
    Check(archive, added);
    // Only a source that was added belongs to the archive. After a failure Check has thrown, and
    // Source still frees it.
    source.release();

    const auto index = zip_uint64_t(added);
    const zip_int32_t method = level == CompressionLevel::NoCompression ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
    const zip_uint32_t effort = level == CompressionLevel::Fastest ? FASTEST_LEVEL : BEST_LEVEL;
    Check(archive, zip_set_file_compression(archive, index, method, effort));
    if (item.modified != 0) Check(archive, zip_file_set_mtime(archive, index, item.modified, 0));
}

std::string BytesOf(const Source& source) {
    zip_stat_t facts;
    if (zip_source_stat(source.get(), &facts) < 0 || zip_source_open(source.get()) < 0) {
        throw ZipError("The archive cannot be read back");
    }
    std::string bytes(facts.size, '\0');
    zip_source_read(source.get(), bytes.data(), bytes.size());
    zip_source_close(source.get());
    return bytes;
}

}  // namespace

std::string ZipEntry::Read() const {
    std::string bytes;
    Stream([&bytes](std::string_view piece) { bytes += piece; });
    return bytes;
}

void ZipEntry::WriteTo(const std::string& path, bool overwrite) const {
    // O_NOFOLLOW refuses a path whose last part is a symbolic link, and O_EXCL one that exists at
    // all.
    const Descriptor file(path, O_WRONLY | O_CREAT | O_NOFOLLOW | (overwrite ? O_TRUNC : O_EXCL));
    if (!file.IsOpen()) throw std::system_error(LastSystemError(), path);
    try {
        Stream([&](std::string_view piece) {
            if (const std::error_code error = file.Write(piece)) throw std::system_error(error, path);
        });
    } catch (...) {
        std::remove(path.c_str());
        throw;
    }
    // The first is the access time, which is left alone. The second is the entry's own time, set
    // last because writing would renew it.
    const timespec times[] = {{.tv_nsec = UTIME_OMIT}, {.tv_sec = modified}};
    futimens(file.Number(), times);
}

void ZipEntry::Stream(const std::function<void(std::string_view)>& take) const {
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(m_archive.get(), m_index, 0),
                                                                 zip_fclose);
    if (!file) throw ZipError(fmt::format("{}: {}", name, zip_strerror(m_archive.get())));
    std::array<char, BUFFER_BYTES> buffer;
    // 0 is the end, but an error is negative and so enters the loop, where it throws.
    while (const zip_int64_t count = zip_fread(file.get(), buffer.data(), buffer.size())) {
        if (count < 0) throw ZipError(fmt::format("{}: {}", name, zip_file_strerror(file.get())));
        take({buffer.data(), std::size_t(count)});
    }
}

ZipArchive ZipArchive::FromFile(const std::string& path) {
    std::optional<std::string> bytes = ReadFile(path);
    if (!bytes) throw ZipError("Cannot read " + path);
    return FromBytes(std::move(*bytes));
}

ZipArchive ZipArchive::FromBytes(std::string bytes) {
    // The library would take no bytes at all for an archive without entries.
    if (bytes.empty()) throw ZipError("Not a zip archive");
    const auto kept = std::make_shared<std::string>(std::move(bytes));
    // The deleter holds a share of the bytes, so they live until the last entry lets go of the
    // handle.
    const std::shared_ptr<zip_t> handle(Open(MemorySource(*kept), ZIP_RDONLY),
                                        [kept](zip_t* open) { zip_discard(open); });

    ZipArchive archive;
    for (zip_uint64_t index = 0; zip_int64_t(index) < zip_get_num_entries(handle.get(), 0); ++index) {
        zip_stat_t facts;
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        Check(handle.get(), zip_stat_index(handle.get(), index, 0, &facts));
        Check(handle.get(), zip_file_get_external_attributes(handle.get(), index, 0, &system, &attributes));

        ZipEntry& entry = archive.m_entries.emplace_back();
        entry.name = facts.name;
        entry.modified = facts.mtime;
        // The upper 16 bits are taken as the Unix mode: 0xA1FF0000 gives 0xA1FF, octal 120777,
        // which is a link.
        entry.isSymbolicLink = S_ISLNK(attributes >> UNIX_MODE_SHIFT);
        entry.m_archive = handle;
        entry.m_index = index;
    }
    return archive;
}

std::string ZipArchive::Pack(const std::vector<ZipItem>& items, CompressionLevel level) {
    if (items.empty()) return std::string(EMPTY_ARCHIVE);
    const Source memory = MemorySource({});
    std::unique_ptr<zip_t, void (*)(zip_t*)> archive(Open(memory, ZIP_TRUNCATE), zip_discard);
    for (const ZipItem& item : items) Add(archive.get(), item, level);
    // Closing does the writing, so the items' bytes must last until here. It frees the archive
    // only if it succeeds, so release waits for the check.
    Check(archive.get(), zip_close(archive.get()));
    archive.release();
    return BytesOf(memory);
}

}  // namespace engine
