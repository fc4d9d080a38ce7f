/*
 * Turns a path such as "ui/hud/star" into a sprite cut from a baked sheet. Ids made from the same
 * path share one entry in a static table, which looks its sprite up at the first `Get` and keeps
 * the result, found or not. Sheets are likewise read once and kept; their pixels are read only
 * when the texture is uploaded. The sheet functions upload and release through that same cache.
 */
#include "platform/render/Sprite.h"

#include <filesystem>
#include <map>

#include "platform/base/Application.h"
#include "platform/base/JsonRecord.h"
#include "platform/base/Log.h"
#include "platform/base/ReadFile.h"
#include "platform/render/SheetData.h"

namespace engine {

namespace {

struct Sheet {
    SheetData data;
    TexturePtr texture;
};

// The size must match exactly: 2 by 3 pixels of four bytes need 24. Otherwise a blank picture of
// the same size stands in, so the sprites' places on the sheet still hold.
Bitmap LoadPixels(const std::string& file, int width, int height) {
    Bitmap bitmap{width, height, ReadFile(file).value_or("")};
    if (bitmap.pixels.size() == std::size_t(width) * height * Bitmap::CHANNELS) return bitmap;
    Log::Error("The picture {} is missing or damaged", file);
    return Bitmap::Blank(width, height);
}

const Sheet& LoadSheet(std::string_view name) {
    // A map's elements stay where they are when others are added, so the references handed out
    // remain valid.
    static std::map<std::string, Sheet, std::less<>> sheets;
    if (const auto found = sheets.find(name); found != sheets.end()) return found->second;

    const std::string stem = Application::AssetPath("art/" + std::string(name));
    Sheet& sheet = sheets[std::string(name)];
    // A record that cannot be read becomes an empty sheet, which is kept like any other, so the
    // file is not tried again.
    sheet.data = TryFromJson<SheetData>(ReadFile(stem + ".json").value_or("")).value_or(SheetData());
    const int width = sheet.data.width;
    const int height = sheet.data.height;
    // The loader copies what it needs, since it runs after this function has returned, and again
    // after each release.
    sheet.texture = Texture::Deferred(width, height, [=] { return LoadPixels(stem + ".rgba", width, height); });
    return sheet;
}

Sprite MakeSprite(const Sheet& sheet, const SheetData::Entry& entry) {
    const Vec2 page(sheet.data.width, sheet.data.height);
    // Entries count y from the top, while `uv.min` is the bottom left. On a page of 100 by 100, an
    // entry at (10, 20) of 30 by 40 gets uv from (0.1, 0.6) to (0.4, 0.2).
    Sprite sprite{
        .texture = sheet.texture,
        .area = entry.Area(),
        .uv = {Vec2(entry.x, entry.y + entry.height) / page, Vec2(entry.x + entry.width, entry.y) / page},
    };
    if (!entry.slice.empty()) {
        // Left and bottom are items 0 and 3, right and top are 2 and 1. A border of 20 pixels at a
        // density of 100 is 0.2 units.
        sprite.sliceMin = Vec2(entry.slice.at(0), entry.slice.at(3)) / entry.density;
        sprite.sliceMax = Vec2(entry.slice.at(2), entry.slice.at(1)) / entry.density;
    }
    return sprite;
}

std::optional<Sprite> LoadSprite(std::string_view path) {
    // Without a slash, `npos` makes the whole path the sheet's name, and `npos + 1` wraps to 0, so
    // it is the entry's id as well.
    const std::size_t slash = path.rfind('/');
    const Sheet& sheet = LoadSheet(path.substr(0, slash));
    for (const SheetData::Entry& entry : sheet.data.sprites) {
        if (entry.id == path.substr(slash + 1)) return MakeSprite(sheet, entry);
    }
    Log::Write(LogType::Exception, fmt::format("There is no sprite \"{}\"", path));
    return std::nullopt;
}

}  // namespace

struct SpriteId::Entry {
    std::string path;
    bool lookedUp = false;
    std::optional<Sprite> sprite;
};

SpriteId::SpriteId(std::string_view path) {
    // Sharing the entry is what makes ids of equal paths compare equal, as they compare the
    // pointers. Being local, the table is ready even for ids built while other statics are
    // initialised.
    static std::map<std::string, std::shared_ptr<Entry>, std::less<>> entries;
    if (path.empty()) return;
    auto found = entries.find(path);
    if (found == entries.end()) found = entries.emplace(path, std::make_shared<Entry>(Entry{std::string(path)})).first;
    m_entry = found->second;
}

SpriteId SpriteId::FromTexture(TexturePtr texture, float pixelsPerUnit) {
    SpriteId id;
    if (!texture) return id;
    const Rect area = Rect::Around({}, Vec2(texture->Width(), texture->Height()) / pixelsPerUnit);
    // This entry stays out of the table and is marked as looked up, so `Get` never tries its empty
    // path. Two ids made from one texture are not equal.
    id.m_entry = std::make_shared<Entry>(Entry{"", true, Sprite{std::move(texture), area, {{0, 1}, {1, 0}}}});
    return id;
}

const Sprite* SpriteId::Get() const {
    if (!m_entry) return nullptr;
    if (!m_entry->lookedUp) {
        // Set before the lookup, so that one that throws is not repeated either.
        m_entry->lookedUp = true;
        m_entry->sprite = LoadSprite(m_entry->path);
    }
    return m_entry->sprite ? &*m_entry->sprite : nullptr;
}

const std::string& SpriteId::Path() const {
    static const std::string NONE;
    return m_entry ? m_entry->path : NONE;
}

std::vector<std::string> Sheets::SpriteIds(std::string_view sheet) {
    std::vector<std::string> ids;
    for (const SheetData::Entry& entry : LoadSheet(sheet).data.sprites) ids.push_back(entry.id);
    return ids;
}

std::vector<std::string> Sheets::In(std::string_view folder) {
    const std::filesystem::path art = Application::AssetPath("art");
    std::vector<std::string> sheets;
    std::error_code missing;
    // With the error code, a folder that does not exist gives an empty list instead of an
    // exception.
    for (const auto& file : std::filesystem::recursive_directory_iterator(art / folder, missing)) {
        if (file.path().extension() == ".rgba")
            sheets.push_back(file.path().lexically_relative(art).replace_extension());
    }
    std::ranges::sort(sheets);
    return sheets;
}

std::vector<std::function<void()>> Sheets::WarmUps(const std::vector<std::string>& sheetsAndFolders) {
    const std::filesystem::path art = Application::AssetPath("art");
    std::vector<std::function<void()>> steps;
    for (const std::string& name : sheetsAndFolders) {
        // If a sheet and a folder share a name, the sheet is meant. A name that is neither adds no
        // steps.
        const bool isSheet = std::filesystem::is_regular_file(art / (name + ".rgba"));
        for (const std::string& sheet : isSheet ? std::vector{name} : In(name))
            steps.emplace_back([sheet] { LoadSheet(sheet).texture->Upload(); });
    }
    return steps;
}

void Sheets::Release(std::string_view folder) {
    for (const std::string& sheet : In(folder)) LoadSheet(sheet).texture->Release();
}

}  // namespace engine
