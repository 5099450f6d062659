#pragma once

#include "framework/util/String.h"
#include "framework/util/Variant.h"

namespace Property {

// A property's type and name, for registering or finding it in one piece.
struct PropertyId {
    Util::Variant::Type type = Util::Variant::Void;
    Util::String name;
};

} // namespace Property
