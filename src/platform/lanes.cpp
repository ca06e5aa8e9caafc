#include "platform/lanes.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace pellumire {

void Lanes::run(std::size_t pieces, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next{0};
    const auto lane = [&] {
        for (std::size_t piece = 0; (piece = next++) < pieces;) {
            SDL_SemWait(free_.get());
            work(piece);
            SDL_SemPost(free_.get());
        }
    };
    std::vector<std::jthread> helpers;
    for (std::size_t i = 1; i < std::min(pieces, static_cast<std::size_t>(count_)); ++i) {
        helpers.emplace_back([&lane] {
            lane();
            // SDL keeps an error message for each thread, and frees it only for threads of its own.
            SDL_TLSCleanup();
        });
    }
    lane();
}

} // namespace pellumire
