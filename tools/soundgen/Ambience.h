#pragma once
// Seamless background loops: the farm by day, chicks on the move, the night.

#include "Dsp.h"

namespace soundgen {

Samples farmBackground(Rng& rng);    // breeze, leaves, birds, a far-off cow and hen; 30 s
Samples hideAndSeekLayer(Rng& rng);  // little feet pattering through grass, soft peeps; 8 s
Samples nightLoop(Rng& rng);         // crickets, a low wind, an owl; 6 s

}  // namespace soundgen
