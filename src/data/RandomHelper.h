#pragma once

#include <cstdint>
#include <random>

// The process-wide pseudo-random engines of the table code, each seeded once from the system's random
// device on first use. The reward draws use the 32-bit one.
class RandomHelper {
public:
    static std::mt19937& getEngine();
    static std::mt19937_64& getEngine64();
    // Restarts both engines from one seed, so that a run can repeat the same draws.
    static void seed(uint32_t value);
};
