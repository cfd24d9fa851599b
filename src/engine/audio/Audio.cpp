/*
 * Creates the one shared mixer on the first call to mixer().
 */
#include "engine/audio/Audio.h"

#include "engine/audio/Mixer.h"

namespace engine {

Mixer& Audio::mixer() {
    static Mixer instance;
    return instance;
}

}  // namespace engine
