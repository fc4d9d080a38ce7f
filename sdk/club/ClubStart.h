/// The club's two start hooks.
#pragma once

namespace ombrelo {

/// Before the first scene: its scenes and templates, and its place in the SDK core.
void RegisterClub();

/// After the first scene has woken, and with it the saved data: the objects that live as long as the process.
void StartClub();

}  // namespace ombrelo
