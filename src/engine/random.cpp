/*
 * Draws uniform whole numbers from a Mersenne Twister that the header only forward-declares.
 */
#include "engine/random.h"

#include <random>

namespace pellumire {

struct Random::Generator : std::mt19937 {
    using std::mt19937::mt19937;
};

Random::Random(std::uint32_t seed) : generator_(std::make_unique<Generator>(seed)) {}

// Must stay here, where `Generator` is complete.
Random::~Random() = default;

int Random::between(int low, int high) {
    return std::uniform_int_distribution{low, high}(*generator_);
}

} // namespace pellumire
