#pragma once

#include <cstddef>

namespace engine {

// Large blocks (pictures, their textures, sound clips) get pages of their own, handed back to the
// system when they are freed. glibc otherwise raises the size for that to the largest block freed so
// far, so that after a scene's pictures go the next scene's come from the heap, where freed memory
// stays part of the process: it would grow with every scene change.
class LargeBlocks {
  public:
    static constexpr std::size_t kOwnPagesFrom = 128 * 1024;

    // Once, at start, before the first large block.
    static void ReturnToTheSystemWhenFreed();
};

}  // namespace engine
