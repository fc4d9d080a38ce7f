/*
 * Draws a contact sheet by building it as a scene: a root object, one child for each cell, and a
 * camera that takes in the whole grid. The screen is resized to fit, the host takes the
 * screenshot, and the root is destroyed with all below it. The screen size is shared state and
 * stays as the last sheet left it.
 */
#include "tools/sheets/ContactSheet.h"

#include "platform/base/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/text/TextRenderer.h"

namespace tools {

using namespace engine;

namespace {

constexpr Color SKY = Rgb(0xbfeaf7);
constexpr Color FLOOR = Rgb(0xe6ad69);
constexpr float LABEL_PIXELS = 14;
constexpr int FLOOR_ORDER = -1;

void AddCamera(Object& root, const Rect& view) {
    Object& object = root.AddChild("Camera");
    auto& camera = object.Add<Camera>();
    camera.background = SKY;
    // The visible height grows in step with the distance, so half the view's height over the half
    // extent at distance 1 is how far back to go. For a view 6 high and a half extent of 0.5, that
    // is 3 / 0.5 = 6.
    object.SetPosition({view.Center(), -view.Height() / 2 / camera.HalfExtentAt(1).y});
}

void AddCell(Object& object, const ContactSheet& sheet, const ContactSheet::Cell& cell) {
    if (sheet.hasFloor) {
        auto& floor = object.Add<SpriteRenderer>(SpriteId(), DEFAULT_LAYER, FLOOR_ORDER);
        floor.area = Rect{sheet.area.min, {sheet.area.max.x, 0}};
        floor.color = FLOOR;
    }
    // Dividing by the sheet's scale keeps labels 14 pixels high on every sheet: at 200 pixels per
    // unit, 0.07 units.
    const float labelUnits = LABEL_PIXELS / sheet.pixelsPerUnit;
    object.AddChild("Label", {sheet.area.Center().x, sheet.area.max.y - labelUnits, 0})
        .Add<TextRenderer>(cell.label, TextStyle{.size = labelUnits * PIXELS_PER_UNIT}, UI_LAYER);
    cell.build(object);
}

}  // namespace

Bitmap Render(const ContactSheet& sheet, HeadlessHost& host) {
    Object& root = Object::Create(sheet.name);
    Rect view = sheet.area;
    for (std::size_t row = 0; row < sheet.rows.size(); ++row) {
        for (std::size_t column = 0; column < sheet.rows[row].size(); ++column) {
            // Rows go down while y goes up, hence the minus. With cells of 2.4 by 3, row 1 and
            // column 2 start at (4.8, -3).
            const Vec2 origin = sheet.area.Size() * Vec2(column, -float(row));
            AddCell(root.AddChild("Cell", {origin, 0}), sheet, sheet.rows[row][column]);
            view = view.Joined({origin + sheet.area.min, origin + sheet.area.max});
        }
    }
    // Rounded first, because the cast to int would cut 1439.99 to 1439.
    const Vec2 pixels = glm::round(view.Size() * sheet.pixelsPerUnit);
    Screen::Resize(int(pixels.x), int(pixels.y));
    AddCamera(root, view);

    Bitmap picture = host.Screenshot();
    root.Destroy();
    host.Frame();
    return picture;
}

}  // namespace tools
