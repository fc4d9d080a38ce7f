/// Fades, locks or lets touches through all that is on and below its object.
#pragma once

#include "platform/render/Fadable.h"
#include "platform/scene/Object.h"

namespace engine {

struct CanvasGroupDef {
    float alpha = 1;
    bool interactable = true;   // if not, the controls below still take touches but do nothing
    bool blocksPointer = true;  // if not, touches pass through
};

class CanvasGroup final : public Component, public CanvasGroupDef, public Fadable {
public:
    explicit CanvasGroup(const CanvasGroupDef& def = {}) : CanvasGroupDef(def) {}

    /// What the groups from `object` upwards come to.
    static CanvasGroupDef Above(const Object* object) {
        CanvasGroupDef all;
        for (; object; object = object->Parent()) {
            const auto* group = object->Get<CanvasGroup>();
            if (!group || !group->IsEnabled()) continue;
            all.alpha *= group->alpha;
            all.interactable &= group->interactable;
            all.blocksPointer &= group->blocksPointer;
        }
        return all;
    }

    float Alpha() const override { return alpha; }
    void SetAlpha(float value) override { alpha = value; }
    bool FadesChildren() const override { return true; }
};

}  // namespace engine
