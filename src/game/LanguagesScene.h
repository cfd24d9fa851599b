#pragma once

namespace Farm {

// "Languages", loaded over any scene by the globe button: the countries' flags in a grid sized to
// the screen, a close button and a back button to the countries, in the house look.
void RegisterLanguagesScene();

}  // namespace Farm
