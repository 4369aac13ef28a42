/*
 * Replaces the global new and delete forms defined below so that each allocation goes through
 * malloc and free and moves one shared atomic count, which LiveAllocations reads to tell how many
 * blocks are still held.
 */
#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> s_nLive{0};

void *Allocate(std::size_t n)
{
    // A request for zero bytes asks malloc for one, so that the caller still gets a distinct block
    // that is not null.
    void *p = std::malloc(n ? n : 1);
    if (p)
        ++s_nLive;
    return p;
}

void Release(void *p)
{
    if (p) {
        --s_nLive;
        std::free(p);
    }
}
}  // namespace

long LiveAllocations()
{
    return s_nLive.load();
}

void *operator new(std::size_t n)
{
    if (void *p = Allocate(n))
        return p;
    throw std::bad_alloc();
}

void *operator new[](std::size_t n)
{
    return operator new(n);
}

void *operator new(std::size_t n, const std::nothrow_t &) noexcept
{
    return Allocate(n);
}

void *operator new[](std::size_t n, const std::nothrow_t &) noexcept
{
    return Allocate(n);
}

void operator delete(void *p) noexcept
{
    Release(p);
}
void operator delete[](void *p) noexcept
{
    Release(p);
}
void operator delete(void *p, std::size_t) noexcept
{
    Release(p);
}
void operator delete[](void *p, std::size_t) noexcept
{
    Release(p);
}
void operator delete(void *p, const std::nothrow_t &) noexcept
{
    Release(p);
}
void operator delete[](void *p, const std::nothrow_t &) noexcept
{
    Release(p);
}
