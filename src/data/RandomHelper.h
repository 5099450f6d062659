#pragma once

#include <random>

// The process-wide pseudo-random engines of the table code, each seeded once from the system's random
// device on first use. The reward draws use the 32-bit one.
class RandomHelper {
public:
    static std::mt19937& getEngine();
    static std::mt19937_64& getEngine64();
};
