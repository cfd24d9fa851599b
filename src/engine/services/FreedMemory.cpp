/*
 * Trims glibc's heap, asking for no padding at its top.
 */
#include "engine/services/FreedMemory.h"

#include <malloc.h>

namespace engine {

bool FreedMemory::GiveBackToTheSystem() {
    return malloc_trim(0) == 1;
}

}  // namespace engine
