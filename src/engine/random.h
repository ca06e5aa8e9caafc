#pragma once

#include <cstdint>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace pellumire {

/// The one source of chance. The same seed replays the same game.
class Random {
public:
    explicit Random(std::uint32_t seed);
    ~Random();

    /// A whole number from `low` to `high`, both included.
    int between(int low, int high);
    /// The same, for use as a position or an angle.
    float units(int low, int high) { return static_cast<float>(between(low, high)); }

    template <class List> const auto& pick(const List& list) { return std::begin(list)[indexIn(list)]; }

    /// Picks an item and removes it from the pool.
    template <class Item> Item take(std::vector<Item>& pool) {
        const auto place = pool.begin() + indexIn(pool);
        Item item = std::move(*place);
        pool.erase(place);
        return item;
    }

    template <class Item> std::vector<Item> shuffled(std::vector<Item> pool) {
        std::vector<Item> order;
        while (!pool.empty()) order.push_back(take(pool));
        return order;
    }

private:
    template <class List> int indexIn(const List& list) { return between(0, static_cast<int>(std::size(list)) - 1); }

    struct Generator;
    std::unique_ptr<Generator> generator_;
};

} // namespace pellumire
