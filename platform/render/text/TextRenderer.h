/// Text that stands in the world.
#pragma once

#include "platform/render/Fadable.h"
#include "platform/render/Renderer.h"
#include "platform/render/text/TextBlock.h"

namespace engine {

/// Its style and box are in the pixels of a drawing, 100 to a unit, so text and sprites share their measures.
class TextRenderer final : public Renderer, public Fadable {
public:
    Color color;
    Rect box{};  // around the object; without a size the text is aligned on the object and does not wrap

    explicit TextRenderer(std::string text = {}, const TextStyle& style = {}, SortingLayer layer = DEFAULT_LAYER,
                          int order = 0);

    const std::string& Text() const { return m_block.Text(); }
    void SetText(std::string text) { m_block.SetText(std::move(text)); }

    void Draw(Painter& painter) override;

    float Alpha() const override { return color.a; }
    void SetAlpha(float alpha) override { color.a = alpha; }

private:
    TextBlock m_block;
};

}  // namespace engine
