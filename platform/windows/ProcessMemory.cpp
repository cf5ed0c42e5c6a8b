#include "platform/ProcessMemory.hpp"

void HandLargeBlocksBackWhenFreed()
{
    // The process heap gives every block above half a megabyte virtual memory of its own and releases it when
    // the block is freed: nothing to set.
}
