#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdlib>
#include <cstring>

#include "engine/services/LargeBlocks.h"

namespace engine {
namespace {

// Bytes in blocks that have pages of their own.
std::size_t OwnPages() {
    return mallinfo2().hblkhd;
}

// Seen from outside, so that the compiler cannot leave out the allocations.
void* volatile lastBlock = nullptr;

void* Touched(std::size_t bytes) {
    void* block = std::malloc(bytes);
    if (block) std::memset(block, 1, bytes);
    lastBlock = block;
    return block;
}

TEST(LargeBlocksTest, APictureSizedBlockHasItsOwnPagesEvenAfterALargerOneWasFreed) {
    LargeBlocks::ReturnToTheSystemWhenFreed();
    // Freeing a block this large is what makes glibc keep later ones in the heap by default.
    std::free(Touched(16u << 20));
    const std::size_t before = OwnPages();
    void* picture = Touched(1u << 20);
    ASSERT_NE(picture, nullptr);
    EXPECT_GE(OwnPages(), before + (1u << 20));
    std::free(picture);
    EXPECT_EQ(OwnPages(), before) << "given back when freed";
}

}  // namespace
}  // namespace engine
