#include "app/MyApplication.h"
#include "app/UsefulFunction.h"
#include "ui/LayerDebugView.h"

// The one utility that writes to the debug view; it joins the build together with the view.

namespace __UsefulFunction {

void printDebugString_copyToClipboard(const std::string& text) {
    constexpr size_t kEchoedLength = 30;
    LayerDebugView* view =
        MyApplication::ms_pSingleton ? MyApplication::ms_pSingleton->GetLayerDebugView() : nullptr;
    if (view == nullptr || text.size() <= kEchoedLength) {
        return;
    }
    view->outputDebugString(DEBUG_LOG_DETAIL, SUB_DEBUG_LOG_COMMON, "[copyToClipboard] >> %s ...",
                            text.substr(0, kEchoedLength).c_str());
}

} // namespace __UsefulFunction
