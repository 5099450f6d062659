#include "ui/NativeUtil.h"

#include "app/UsefulFunction.h"
#include "engine/platform/Device.h"

namespace __NativeUtil {

// The desktop build runs in a window on a computer: neither a phone nor a tablet.
bool isPhone() {
    return false;
}

bool isPad() {
    return false;
}

bool copyToClipboard(const std::string& text) {
    if (!engine::Device::setClipboardText(text)) {
        return false;
    }
    __UsefulFunction::printDebugString_copyToClipboard(text);
    return true;
}

} // namespace __NativeUtil
