/// A baked sheet: `art/<sheet>.json` holds this record, and `art/<sheet>.rgba` the bare pixels of a `Bitmap`.
#pragma once

#include <string>
#include <vector>

#include "platform/base/Math.h"

namespace engine {

/// All measures are pixels of the texture, counted from its top left.
struct SheetData {
    struct Entry {
        std::string id;
        float x = 0;
        float y = 0;
        float width = 0;
        float height = 0;
        float pivotX = 0;  // from the entry's own top left
        float pivotY = 0;
        float density = 0;         // pixels per unit
        std::vector<float> slice;  // left, top, right, bottom; or empty

        /// In units from the pivot, y up.
        Rect Area() const { return {Vec2(-pivotX, pivotY - height) / density, Vec2(width - pivotX, pivotY) / density}; }

        void Fields(auto& f) {
            f("id", id);
            f("x", x);
            f("y", y);
            f("width", width);
            f("height", height);
            f("pivotX", pivotX);
            f("pivotY", pivotY);
            f("density", density);
            f("slice", slice);
        }
    };

    int width = 0;
    int height = 0;
    std::vector<Entry> sprites;

    void Fields(auto& f) {
        f("width", width);
        f("height", height);
        f("sprites", sprites);
    }
};

}  // namespace engine
