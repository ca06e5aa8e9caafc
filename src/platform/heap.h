#pragma once

// Decoding pictures takes and frees tens of megabytes in bursts. Left to itself, glibc keeps the most that each
// worker thread has ever used, which over an afternoon adds up to a third of the app.

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace pellumire {

/// Lets every thread reuse what any other has freed. Call it before the first thread starts.
inline void shareOneHeap() {
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 1);
#endif
}

inline void giveBackFreeMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace pellumire
