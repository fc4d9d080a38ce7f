/*
 * Splits an SVG sheet into sprites, one for each top-level `<g>` with an id, and gives each a
 * markup that can be drawn alone. `ReadSheet` parses sheet and palette, joins their ids, checks
 * the sheet's references against them and reads the measures off each group. A sprite's markup
 * holds the contents of both documents as definitions plus a `<use>` of its own group, so sprites
 * may share gradients and parts. The documents are edited in place, so clashing ids and transforms
 * must be gone before `InnerMarkup` prints them.
 */
#include "tools/bake/art/SvgSheet.h"

#include <algorithm>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include <fmt/core.h>
#include <pugixml.hpp>

namespace tools {

namespace {

constexpr double DEFAULT_DENSITY = 200;

using Ids = std::set<std::string, std::less<>>;

// The node returned points into `document`, which must therefore outlive it. `prefix` tells the
// palette's errors from the sheet's.
pugi::xml_node Parse(pugi::xml_document& document, const std::string& text, std::string_view prefix) {
    if (const pugi::xml_parse_result result = document.load_string(text.c_str()); !result) {
        const auto line = std::count(text.begin(), text.begin() + std::min(result.offset, std::ssize(text)), '\n') + 1;
        throw std::runtime_error(fmt::format("{}line {}: {}", prefix, line, result.description()));
    }
    if (!document.child("svg")) throw std::runtime_error(fmt::format("{}no <svg> element", prefix));
    return document.child("svg");
}

template <std::size_t COUNT>
std::array<double, COUNT> Numbers(pugi::xml_attribute attribute) {
    std::istringstream text(attribute.value());
    std::array<double, COUNT> numbers{};
    for (double& number : numbers) text >> number;
    // The stream fails on too few numbers or on a word that isn't one, and a further word means
    // too many. Only spaces may part the numbers: "1,2" fails at the comma.
    if (std::string rest; !text || text >> rest)
        throw std::runtime_error(fmt::format("{} takes {} number(s)", attribute.name(), COUNT));
    return numbers;
}

double Density(pugi::xml_node node, double inherited) {
    const pugi::xml_attribute attribute = node.attribute("data-density");
    // A sprite's own density replaces the sheet's, it doesn't multiply it.
    const double density = attribute ? Numbers<1>(attribute)[0] : inherited;
    if (density <= 0) throw std::runtime_error("data-density must be above 0");
    return density;
}

Ids IdsWithin(pugi::xml_node root) {
    Ids ids;
    for (const pugi::xpath_node& found : root.select_nodes(".//@id")) {
        if (const char* id = found.attribute().value(); !ids.insert(id).second)
            throw std::runtime_error(fmt::format("the id \"{}\" is given twice", id));
    }
    return ids;
}

/// The renderer would silently leave out whatever refers to nothing.
void CheckReferences(pugi::xml_node root, const Ids& ids) {
    constexpr std::string_view URL = "url(#";
    for (const pugi::xpath_node& found : root.select_nodes(".//@*")) {
        const std::string_view value = found.attribute().value();
        std::string_view id;
        if (std::string_view(found.attribute().name()).ends_with("href")) {
            // Takes off one leading '#', if there is one, so "#sun" looks up "sun".
            id = value.substr(value.starts_with('#'));
        } else if (const std::size_t at = value.find(URL); at != value.npos) {
            // In "url(#sun)" the bracket is at 8 and the prefix is 5 long, which leaves the 3
            // letters of "sun".
            id = value.substr(at + URL.size(), value.find(')', at) - at - URL.size());
        } else {
            continue;
        }
        if (!ids.contains(id)) throw std::runtime_error(fmt::format("nothing has the id \"{}\"", id));
    }
    if (root.select_node(".//feDropShadow")) throw std::runtime_error("feDropShadow would erase its element");
}

void TakeOffTranslation(pugi::xml_node group) {
    const std::string_view transform = group.attribute("transform").value();
    // Counting the brackets refuses a chain such as "translate(1 2) rotate(3)", which starts the
    // right way but does more than move the group.
    if (!transform.empty() && !(transform.starts_with("translate(") && std::ranges::count(transform, '(') == 1))
        throw std::runtime_error("its only transform may be translate(x y)");
    // Without its translation the group is drawn with its pivot at the origin, wherever it lay on
    // the sheet.
    group.remove_attribute("transform");
}

SvgSprite ReadMeasures(pugi::xml_node group, double sheetDensity) {
    // The default density of 200 over 100 px to the unit gives a scale of 2 baked pixels to one
    // px.
    SvgSprite sprite{.id = group.attribute("id").value(), .scale = Density(group, sheetDensity) / PX_PER_UNIT};
    if (const pugi::xml_attribute attribute = group.attribute("data-frame")) {
        const auto [x, y, width, height] = Numbers<4>(attribute);
        if (width <= 0 || height <= 0) throw std::runtime_error("data-frame is empty");
        sprite.frame = {x, y, width, height};
    }
    if (const pugi::xml_attribute attribute = group.attribute("data-slice")) sprite.slice = Numbers<4>(attribute);
    return sprite;
}

std::string InnerMarkup(pugi::xml_node node) {
    std::ostringstream text;
    // Raw format adds no indentation or line breaks. The node's own tag is left out, so the
    // contents can go inside `<defs>`.
    for (const pugi::xml_node child : node) child.print(text, "", pugi::format_raw);
    return text.str();
}

}  // namespace

std::vector<SvgSprite> ReadSheet(const std::string& sheet, const std::string& palette) {
    pugi::xml_document sheetDocument, paletteDocument;
    const pugi::xml_node root = Parse(sheetDocument, sheet, "");
    const pugi::xml_node paletteRoot = Parse(paletteDocument, palette, "the palette: ");

    Ids ids = IdsWithin(root);
    for (const pugi::xpath_node& found : paletteRoot.select_nodes(".//*[@id]")) {
        // The sheet's own meaning of an id holds.
        if (!ids.insert(found.node().attribute("id").value()).second) found.node().remove_attribute("id");
    }
    CheckReferences(root, ids);

    const double density = Density(root, DEFAULT_DENSITY);
    std::vector<SvgSprite> sprites;
    for (const pugi::xml_node group : root.children("g")) {
        if (!group.attribute("id")) continue;
        try {
            TakeOffTranslation(group);
            sprites.push_back(ReadMeasures(group, density));
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("sprite \"{}\": {}", group.attribute("id").value(), error.what()));
        }
    }
    if (sprites.empty()) throw std::runtime_error("no sprites: each is a top-level <g id=\"...\">");

    // This must follow the loop above, as the printed groups may no longer carry their
    // translations.
    const std::string definitions = InnerMarkup(paletteRoot) + InnerMarkup(root);
    for (SvgSprite& sprite : sprites)
        sprite.markup = fmt::format(R"(<defs>{}</defs><use href="#{}"/>)", definitions, sprite.id);
    return sprites;
}

}  // namespace tools
