#include "platform/render/Renderer.h"

namespace engine {

namespace {

/// Never freed: renderers may be deleted while the statics are being destroyed.
std::vector<Renderer*>& Registry() {
    static auto& renderers = *new std::vector<Renderer*>;
    return renderers;
}

}  // namespace

Renderer::Renderer() : m_index(Registry().size()) {
    Registry().push_back(this);
}

Renderer::~Renderer() {
    Registry().back()->m_index = m_index;
    Registry()[m_index] = Registry().back();
    Registry().pop_back();
}

const std::vector<Renderer*>& Renderer::All() {
    return Registry();
}

}  // namespace engine
