#include "engine/services/LargeBlocks.h"

#include <malloc.h>

#include "engine/services/Log.h"

namespace engine {

void LargeBlocks::ReturnToTheSystemWhenFreed() {
    // A fixed threshold also stops glibc from moving it.
    if (mallopt(M_MMAP_THRESHOLD, static_cast<int>(kOwnPagesFrom)) != 1)
        Log::Warning("LargeBlocks: the allocator keeps its own threshold for large blocks");
}

}  // namespace engine
