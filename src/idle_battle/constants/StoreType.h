#pragma once

#include <array>
#include <string>

// The two stores of the idle battle's store popup, by what they sell for.
enum enStoreType : int {
    STORE_TYPE_CASH = 0,
    STORE_TYPE_GOLD = 1,
    STORE_TYPE_COUNT = 2,
};

inline const std::array<std::string, STORE_TYPE_COUNT> STORE_NAMES = {"cash", "gold"};
