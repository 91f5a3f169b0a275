/*
 * Replaces the global `operator new` and `operator delete` with `malloc` and `free`, and counts
 * the calls to `new`. A caller compares the count before and after its work; freeing does not
 * lower it.
 */
#include "bench/Allocations.h"

#include <cstdlib>

namespace {
std::size_t allocationCount = 0;
}

std::size_t QZ::Bench::AllocationCount() {
    return allocationCount;
}

void* operator new(std::size_t size) {
    ++allocationCount;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

void* operator new(std::size_t size, std::align_val_t alignment) {
    ++allocationCount;
    // The size must be a multiple of the alignment.
    const auto align = static_cast<std::size_t>(alignment);
    // Rounds up: 20 bytes aligned to 16 become 35 / 16 * 16 = 32.
    if (void* memory = std::aligned_alloc(align, (size + align - 1) / align * align)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
