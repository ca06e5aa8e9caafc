#pragma once

#include "platform/owned.h"

#include <SDL.h>

#include <functional>

namespace pellumire {

/// Shares pieces of work out among threads, with no more of them running at once than there are lanes, however
/// many callers there are.
class Lanes {
public:
    explicit Lanes(int count) : count_(count), free_(SDL_CreateSemaphore(static_cast<Uint32>(count))) {}

    /// Calls `work` with each number below `pieces`, and returns when all are done.
    void run(std::size_t pieces, const std::function<void(std::size_t)>& work);

private:
    int count_;
    Owned<SDL_sem, SDL_DestroySemaphore> free_;
};

} // namespace pellumire
