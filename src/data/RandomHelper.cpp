/*
 * Function-local statics build each engine on first use; seed() thereby constructs both before
 * restarting them, so no later first use undoes the seed.
 */
#include "data/RandomHelper.h"

std::mt19937& RandomHelper::getEngine() {
    static std::random_device device("/dev/urandom");
    static std::mt19937 engine(device());
    return engine;
}

std::mt19937_64& RandomHelper::getEngine64() {
    static std::random_device device("/dev/urandom");
    static std::mt19937_64 engine(device());
    return engine;
}

void RandomHelper::seed(uint32_t value) {
    getEngine().seed(value);
    getEngine64().seed(value);
}
