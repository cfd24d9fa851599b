#pragma once

namespace Farm {

// Registers the scene "Home": the farmer greets the child beside the play button, the main-screen
// music plays, and an overlay leaves the corners to the grown-ups' buttons (parents, languages,
// rate us, more games). Needs the art under "Art/Shell" and the template "Characters/Farmer".
void RegisterHomeScene();

}  // namespace Farm
