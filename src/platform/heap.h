#pragma once

// Decoding pictures takes and frees tens of megabytes in bursts. Left to itself, glibc keeps the most that each
// worker thread has ever used, which over an afternoon adds up to a third of the app.

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

#include <cstddef>

namespace pellumire {

/// Lets every thread reuse what any other has freed, and gives a picture's pixels back to the system as soon as
/// they are freed: left in the heap, they would stay there, between smaller blocks that are still in use. It is the
/// first thing that a program does, since it holds only for threads that start after it.
inline void shareOneHeap() {
#ifdef __GLIBC__
    // A band of a picture up to 8192 pixels wide (the widest is 6400), decoded, comes from the heap, so that each
    // band reuses the memory of one before it instead of mapping and clearing fresh pages; anything larger is mapped.
    // Left to itself, glibc raises the threshold to the largest block that it has given back, up to 32 MB, and then
    // even the pixels of a whole picture would come from the heap.
    constexpr std::size_t widestBand = 8192;
    constexpr std::size_t bytesPerPixel = 4;
    constexpr std::size_t fewestBytesMapped = std::size_t{PELLUMIRE_PICTURE_BAND_ROWS} * widestBand * bytesPerPixel;
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(fewestBytesMapped));
#endif
}

inline void giveBackFreeMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace pellumire
