/*
 * Builds the sample app list and translations from the table of sample games, and serves the
 * pictures, films and store pages that they link to. The links hold "{services}" in place of an
 * address, which Site::Serve fills in when the configuration is requested. The list, the file
 * names and the store pages share one numbering, the position in SAMPLE_GAMES counted from one.
 */
#include "tools/services/club/ClubCatalogue.h"

#include <algorithm>
#include <filesystem>

#include <fmt/format.h>

#include "platform/base/ReadFile.h"
#include "tools/services/club/SampleCatalogue.h"

namespace tools {

using namespace engine;

namespace {

constexpr const char* FILES = "/club/catalogue/";
constexpr const char* STORE = "/club/store/";

std::string Hex(std::uint32_t colour) {
    // Padded to six digits, so that 0x00ff00 becomes "#00ff00" and not "#ff00".
    return fmt::format("#{:06x}", colour);
}

std::string FileUrl(const std::string& name) {
    // The placeholder keeps a configuration file usable after a restart, when the address may be
    // another. "icon_3.png" gives "{services}/club/catalogue/icon_3.png".
    return std::string("{services}") + FILES + name;
}

/// Beside the program's folder, where the build bakes it.
std::filesystem::path CatalogueFolder() {
    // Goes two levels up from the executable: for PREFIX/bin/program the folder is under
    // PREFIX/share, whatever the working directory. It needs Linux's /proc, and read_symlink
    // throws if the link cannot be read.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() /
           "share/boughstead-services/catalogue";
}

bool IsPlainName(std::string_view name) {
    // With no slash and no leading dot, a name can mean only an entry directly in the catalogue's
    // folder; "..", "a/b" and "" are all turned down.
    return !name.empty() && name.front() != '.' && std::ranges::all_of(name, [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
    });
}

std::string ContentType(std::string_view name) {
    return name.ends_with(".png") ? "image/png" : name.ends_with(".mp4") ? "video/mp4" : "application/octet-stream";
}

Response ServeFile(const Request& request) {
    // Relies on the route, which passes on only paths that begin with FILES; substr would throw
    // for a shorter one.
    const std::string name = request.path.substr(std::string_view(FILES).size());
    if (!IsPlainName(name)) return {.status = Response::NOT_FOUND};
    const auto bytes = ReadFile(CatalogueFolder() / name);
    if (!bytes) return {.status = Response::NOT_FOUND};
    return {.body = *bytes, .contentType = ContentType(name)};
}

Response ServeStorePage(const Request& request) {
    const std::string number = request.path.substr(std::string_view(STORE).size());
    const int index = std::atoi(number.c_str()) - 1;
    // Writing the number out again and comparing leaves one address for each page: "3" gives index
    // 2, while "03" and "3x" are not found. Text without a number makes atoi return 0, so the
    // index is -1.
    if (index < 0 || index >= int(SAMPLE_GAMES.size()) || number != std::to_string(index + 1)) {
        return {.status = Response::NOT_FOUND};
    }
    const SampleGame& game = SAMPLE_GAMES[std::size_t(index)];
    return {.body = fmt::format("<html><head><title>{0}</title></head><body><h1>{0}</h1><p>{1}</p>"
                                "<p>This is the sample store page of the local services.</p></body></html>",
                                game.title, game.description),
            .contentType = "text/html"};
}

}  // namespace

Json SampleAppList() {
    Json list = Json::Array();
    // Both links and file names come from k, so moving a game within the table changes its store
    // page and needs its pictures baked again.
    for (std::size_t k = 0; k < SAMPLE_GAMES.size(); ++k) {
        const SampleGame& game = SAMPLE_GAMES[k];
        Json entry = Json::Object();
        entry.Set("popup_title", game.title)
            .Set("popup_subtitle", game.subtitle)
            .Set("card_title", game.title)
            .Set("card_subtitle", game.subtitle)
            .Set("description", game.description)
            .Set("store_url", std::string("{services}") + STORE + std::to_string(k + 1))
            .Set("display_new_notification", game.isNew)
            .Set("card_color_light", Hex(game.light))
            .Set("card_color_dark", Hex(game.dark))
            .Set("popup_color", Hex(game.popup))
            .Set("coming_soon", game.comingSoon);
        // A game that is still to come has just the promotional picture. "Balloon Ride", at k =
        // 10, gets "promo_11.png" and neither icon nor video.
        if (game.comingSoon) {
            entry.Set("promo_image_url", FileUrl(SampleFile("promo", k)));
        } else {
            entry.Set("card_icon_url", FileUrl(SampleFile("icon", k)))
                .Set("main_image_url", FileUrl(SampleFile("main", k)))
                .Set("video_url", FileUrl(SAMPLE_GAME_VIDEO));
            // Takes the place of the thumbnail: "Pop Corner", at k = 3, links to "special_4.png"
            // and has no "thumbnail_url".
            if (game.special) {
                entry.Set("special_image_url", FileUrl(SampleFile("special", k)))
                    .Set("special_description", "A recipe card to print: popcorn with a pinch of cinnamon.");
            } else {
                entry.Set("thumbnail_url", FileUrl(SampleFile("thumb", k)));
            }
        }
        list.Append(std::move(entry));
    }
    return list;
}

Json SampleClubTranslations() {
    // As the configuration writes them: its line breaks are a backslash and an n.
    constexpr const char* FAQ =
        "<b>What is the Ombrelo Club?</b>\\nOne place for all our games for young children.\\n\\n"
        "<b>Does it cost anything?</b>\\nNo. The club is free, and you can look around without an account.\\n\\n"
        "<b>Where do I get the other games?</b>\\nTap a game to see what it is about. Its button takes you to its "
        "store page.\\n\\n<b>Which services sent this?</b>\\nThe local sample services.";
    // The translations are a list too, here with a single object in it.
    return Json::Array(
        {Json::Object().Set("subscription_video_url_v2", FileUrl(SAMPLE_CLUB_VIDEO)).Set("faq_body_v3_android", FAQ)});
}

void AddClubCatalogue(Site& site) {
    // Both paths end in a slash, so each route takes all the names or numbers below it.
    site.routes.push_back({"GET", FILES, ServeFile});
    site.routes.push_back({"GET", STORE, ServeStorePage});
}

}  // namespace tools
