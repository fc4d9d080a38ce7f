/*
 * Reads memory figures from the kernel and the allocator, rounded down to megabytes.
 */
#include "platform/host/Memory.h"

#include <fstream>

#include <malloc.h>
#include <unistd.h>

namespace engine {

namespace {

constexpr long long MEGABYTE = 1 << 20;

int PagesToMegabytes(long long pages) {
    // With pages of 4096 bytes, 51200 pages give 200.
    return int(pages * sysconf(_SC_PAGESIZE) / MEGABYTE);
}

}  // namespace

int Memory::ResidentMegabytes() {
    long long mapped = 0;
    long long resident = 0;
    return std::ifstream("/proc/self/statm") >> mapped >> resident ? PagesToMegabytes(resident) : -1;
}

int Memory::HeapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks are mapped outside the arenas and counted apart, so both figures are needed.
    return int((heap.uordblks + heap.hblkhd) / MEGABYTE);
}

int Memory::DeviceMegabytes() {
    return PagesToMegabytes(sysconf(_SC_PHYS_PAGES));
}

}  // namespace engine
