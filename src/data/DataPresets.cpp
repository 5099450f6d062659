/*
 * Holds the values in a function-local static, so Install works even during static initialisation.
 */
#include "data/DataPresets.h"

#include <utility>

namespace DataPresets {

namespace {

Values& stored() {
    static Values values;
    return values;
}

} // namespace

const Values& Get() {
    return stored();
}

void Install(Values values) {
    stored() = std::move(values);
}

} // namespace DataPresets
