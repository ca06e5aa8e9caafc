#pragma once

// Decoding pictures takes and frees tens of megabytes in bursts. Left to itself, glibc keeps the most that each
// worker thread has ever used, which over an afternoon adds up to a third of the app.

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace pellumire {

/// Lets every thread reuse what any other has freed, and gives a picture's pixels back to the system as soon as
/// they are freed: left in the heap, they would stay there, between smaller blocks that are still in use. Call it
/// before the first thread starts.
inline void shareOneHeap() {
#ifdef __GLIBC__
    // A band of the widest sheet, decoded, is 1.6 MB. Smaller blocks come from the heap, so that each band that is
    // decoded reuses the memory of one before it instead of mapping and clearing fresh pages. Left to itself, glibc
    // raises the threshold to the largest block that it has given back, up to 32 MB, and then even the pixels of a
    // whole picture would come from the heap.
    constexpr int fewestBytesMapped = 2 << 20;
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, fewestBytesMapped);
#endif
}

inline void giveBackFreeMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace pellumire
