#include "stage/UiCommonInGameMessage.h"

#include "engine/widgets/Text.h"
#include "framework/core/Log.h"

void UiCommonInGameMessage::presetMessage(InGameUiCommonMessageType type, const std::string& text) {
    const auto found = _holders.find(type);
    if (text.empty() || found == _holders.end()) {
        g_error("%s function:%s line:%d (%d)\n", __FILE__, __func__, __LINE__, static_cast<int>(type));
    }
    if (found != _holders.end() && found->second.text != nullptr) {
        found->second.text->setString(text);
    }
}
