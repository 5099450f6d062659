/*
 * Views the bytes as text without copying, valid until the buffer changes, and replaces them,
 * where a null source empties the buffer whatever the size.
 */
#include "engine/base/Data.h"

namespace engine {

std::string_view Data::asStringView() const {
    return {reinterpret_cast<const char*>(_bytes.data()), _bytes.size()};
}

void Data::copy(const uint8_t* bytes, size_t size) {
    if (bytes == nullptr) {
        _bytes.clear();
        return;
    }
    _bytes.assign(bytes, bytes + size);
}

} // namespace engine
