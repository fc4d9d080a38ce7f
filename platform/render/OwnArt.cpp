/*
 * Releases the folder's sheets through `Sheets` when the component is destroyed.
 */
#include "platform/render/OwnArt.h"

#include "platform/render/Sprite.h"

namespace engine {

void OwnArt::OnDestroy() {
    Sheets::Release(m_folder);
}

}  // namespace engine
