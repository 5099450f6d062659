#include "services/core/RandomId.h"

#include <sodium.h>

namespace services {

std::string makeRandomId(std::size_t length) {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    if (sodium_init() < 0) {
        return {};
    }
    std::string id(length, '0');
    for (auto& c : id) {
        c = kAlphabet[randombytes_uniform(sizeof kAlphabet - 1)];
    }
    return id;
}

} // namespace services
