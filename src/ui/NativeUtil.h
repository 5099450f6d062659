#pragma once

#include <string>

// The bridge to the platform side of the application: the device class and the clipboard.
namespace __NativeUtil {

bool isPhone();
bool isPad();
// True when the text reached the clipboard; it is then echoed into the debug view.
bool copyToClipboard(const std::string& text);
// Pictures are not saved to an album on this platform: deliberately empty.
inline void saveImageFileToAlbum(const std::string&) {}

} // namespace __NativeUtil
