/*
 * Sends every operator new form through one of two helpers that raise a shared counter, which
 * Total reads. The throwing forms pass the result through OuLancer, while the nothrow forms return
 * a null as it is. The delete forms leave the counter alone, so the difference of two readings
 * gives the allocations between them.
 */
#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

// Replaceable global allocation functions ([new.delete]): each one counts, then allocates with
// malloc or aligned_alloc. Every delete form frees with free, which takes both kinds.

namespace {

// Constant-initialised, so it is ready even when another file's static initialiser allocates
// first.
std::atomic<std::uint64_t> allocations{0};

// Counts before the malloc, so a failed attempt counts too. malloc(0) may return null, which
// OuLancer would take for a failure, so zero asks for 1 byte.
void* Allouer(std::size_t taille) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(taille == 0 ? 1 : taille);
}

// For 40 bytes aligned to 32, arrondie is (40 + 31) / 32 * 32 = 64; zero bytes give 32.
void* AllouerAligne(std::size_t taille, std::align_val_t alignement) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  const auto a = static_cast<std::size_t>(alignement);
  // aligned_alloc wants a size that is a multiple of the alignment.
  const std::size_t arrondie = ((taille == 0 ? 1 : taille) + a - 1) / a * a;
  return std::aligned_alloc(a, arrondie);
}

void* OuLancer(void* p) {
  if (p == nullptr) throw std::bad_alloc();
  return p;
}

}  // namespace

std::uint64_t compteur_allocations::Total() { return allocations.load(std::memory_order_relaxed); }

void* operator new(std::size_t n) { return OuLancer(Allouer(n)); }
void* operator new[](std::size_t n) { return OuLancer(Allouer(n)); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return Allouer(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return Allouer(n); }
void* operator new(std::size_t n, std::align_val_t a) { return OuLancer(AllouerAligne(n, a)); }
void* operator new[](std::size_t n, std::align_val_t a) { return OuLancer(AllouerAligne(n, a)); }
void* operator new(std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept { return AllouerAligne(n, a); }
void* operator new[](std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept { return AllouerAligne(n, a); }

// free does nothing with a null pointer, as delete requires.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
