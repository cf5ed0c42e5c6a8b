#include "platform/ProcessMemory.hpp"

#include <malloc.h>

namespace
{
// Blocks from this size up get pages of their own. Setting the threshold also stops glibc from raising it
// after such a block is freed, which would put every later picture back into the heap.
constexpr int OWN_PAGES_FROM_BYTES = 256 * 1024;
}

void HandLargeBlocksBackWhenFreed()
{
    mallopt(M_MMAP_THRESHOLD, OWN_PAGES_FROM_BYTES);
}
