/// Automatic layout: what elements ask for, who arranges them, and when. Widths settle first, then heights.
#pragma once

#include "platform/ui/RectTransform.h"

namespace engine {

/// Along one axis. A negative value says nothing.
struct LayoutSize {
    float min = -1;
    float preferred = -1;
    float flexible = -1;  // its share of the room that is left over
};

/// A component that knows what size its object would like.
class LayoutSource {
public:
    virtual LayoutSize Measure(Axis axis) = 0;

    /// Whether what it says holds over the object's other sources; among equals the largest value counts.
    virtual bool OverridesOthers() const { return false; }

protected:
    ~LayoutSource() = default;
};

/// Marks are collected and served together, before components start and before drawing. A still screen has none.
class Layout {
public:
    static void MarkForRebuild(RectTransform& rect);

    /// For a source or a controller whose values have changed. It may still be without an object.
    static void MarkForRebuild(const Component& component);

    /// Lays out all that depends on `rect`, and all below it, before it returns.
    static void RebuildNow(RectTransform& rect);

    /// Serves the marks.
    static void Flush();

    /// What the object's sources ask for together; no value is negative.
    static LayoutSize Measure(const RectTransform& rect, Axis axis);

    /// How many trees have been laid out so far.
    static int RebuildCount();

private:
    static RectTransform& RootOf(RectTransform& rect);
    static void Rebuild(RectTransform& root);
};

}  // namespace engine
