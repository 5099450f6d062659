#pragma once

#include "stage/StageTypes.h"
#include "ui/UiComponentBase.h"

#include <map>
#include <memory>
#include <string>

namespace engine {
class Node;
namespace ui {
class Text;
}
} // namespace engine

// The banner over a running stage: one short message at a time (bonus score, spell point, extra time
// or a tutorial line), each kind with its own picture and text, played by one animation. A banner
// stays for 70 % of that animation before the next may start.
class UiCommonInGameMessage : public UiComponentBase {
public:
    struct MessageHolder {
        engine::Node* holder = nullptr;
        engine::ui::Text* text = nullptr;
    };

    static std::shared_ptr<UiCommonInGameMessage> create(engine::Node* node);

    explicit UiCommonInGameMessage(engine::Node* node);
    virtual ~UiCommonInGameMessage();

    void setupCsb();
    void presetMessage(InGameUiCommonMessageType type, const std::string& text);
    // An empty text keeps the text preset for the kind.
    void showMessage(InGameUiCommonMessageType type, const std::string& text);
    // The time a banner stays, the same for all, worked out once per process.
    float getAnimationDuration();
    bool isMessageShowing() const { return _remainedDisplayTime > 0.0f; }
    void updateDurationTime(float dt);

private:
    static inline float _animationDuration = -1.0f;

    std::map<InGameUiCommonMessageType, MessageHolder> _holders;
    InGameUiCommonMessageType _shownType = IN_GAME_MESSAGE_NONE;
    float _remainedDisplayTime = 0.0f;
};
