/*
 * Blends two sizes by the camera's aspect and writes only dimensions that differ.
 */
#include "game/shell/SizeDeltaAspectRatio.h"

namespace game {

void SizeDeltaAspectRatio::OnFrame() {
    if (!targetTransform || !cam || (onAspectChange && cam->Aspect() == previousAspect)) return;
    previousAspect = cam->Aspect();
    const Vec2 size = Lerp(sizeDeltaAtWidestResolution, sizeDeltaAtNarrowestResolution,
                           InverseLerp(widestAspect, narrowestAspect, previousAspect));
    if (affectHeight && targetTransform->Height() != size.y) targetTransform->SetSize(Vertical, size.y);
    if (affectWidth && targetTransform->Width() != size.x) targetTransform->SetSize(Horizontal, size.x);
}

}  // namespace game
