// Whole objects read from the XML and the binary forms of the property tables. The first byte picks
// the form; the rest is the text or the bytes.
#include "FuzzSupport.h"
#include "framework/property/PropertyFixtures.h"

#include <cstddef>
#include <cstdint>

namespace {

template <typename Object> void readBoth(bool binary, const std::string& bytes) {
    Object object;
    try {
        if (binary) {
            FromBin(object, bytes);
        } else {
            Propoerty::PropertyUtil::ReadObjectFromXML(&object, OpenXml(bytes));
        }
    } catch (const fuzz::OrderlyStop&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::installStopHook();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    const bool binary = (data[0] & 1) != 0;
    const std::string bytes = fuzz::textOf(data + 1, size - 1);
    if ((data[0] & 2) != 0) {
        readBoth<property_test::Lists>(binary, bytes);
    } else {
        readBoth<property_test::Scalars>(binary, bytes);
    }
    return 0;
}
