#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>

#include "engine/services/FreedMemory.h"

namespace engine {
namespace {

long ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

// Seen from outside, so that the compiler cannot leave out the allocations.
void* volatile lastBlock = nullptr;

void* Touched(std::size_t bytes) {
    void* block = std::malloc(bytes);
    if (block) std::memset(block, 1, bytes);
    lastBlock = block;
    return block;
}

TEST(FreedMemoryTest, APictureFreedInTheMiddleOfTheHeapIsGivenBack) {
    // After a block this large is freed, glibc keeps blocks of a picture's size in its heap.
    std::free(Touched(24u << 20));
    void* picture = Touched(8u << 20);
    void* after = Touched(64 * 1024);  // holds the heap's top, so the picture's pages are in its middle
    ASSERT_NE(picture, nullptr);
    std::free(picture);
    const long before = ResidentBytes();
    EXPECT_TRUE(FreedMemory::GiveBackToTheSystem());
    EXPECT_LT(ResidentBytes(), before - (4l << 20));
    std::free(after);
}

}  // namespace
}  // namespace engine
