/*
 * Lets the first instance claim `Instance` and destroys the object of a later one.
 */
#include "game/screens/scenery/BackgroundMusic.h"

namespace game {

void BackgroundMusic::OnCreate() {
    if (Instance) return GetObject().DestroyNow();
    AudioSource& source = SetUpSource(GetObject().Require<AudioSource>());
    // `SetUpSource` turns both flags off, so they are set after it.
    source.loop = m_loop;
    source.playOnStart = m_playOnAwake;
    Instance = this;
    GetObject().KeepAcrossScenes();
}

}  // namespace game
