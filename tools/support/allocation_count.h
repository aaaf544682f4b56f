// Counts the program's allocations through operator new, for tools that check a frame
// allocates nothing. Include it in exactly one source file of the tool.
#pragma once
#include <cstdlib>
#include <new>

inline unsigned long Allocations = 0;

void* operator new(std::size_t size) {
    ++Allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
