/*
 * Finds one holder and text for each banner kind, then switches between them and counts down the
 * display time. showMessage does not wait for a running banner: a caller that wants to must ask
 * isMessageShowing first and call updateDurationTime every frame. When the countdown ends nothing
 * is hidden here; a holder is hidden only when another kind replaces it.
 */
#include "stage/UiCommonInGameMessage.h"

#include "app/CEnv.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"
#include "framework/core/Log.h"
#include "stage/StageAssert.h"

namespace {

// The banner kinds with the holder that shows each.
struct HolderName {
    InGameUiCommonMessageType type;
    const char* name;
};

constexpr HolderName kHolderNames[] = {
    {IN_GAME_MESSAGE_EXTRA_SCORE, "node_extra_score"},
    {IN_GAME_MESSAGE_SPELL_POINT, "node_spell_point"},
    {IN_GAME_MESSAGE_EXTRA_TIME, "node_extra_time"},
    {IN_GAME_MESSAGE_TUTORIAL, "node_tutorial"},
};

// A banner leaves the stage to the next one before its animation has quite faded.
constexpr float kShownShareOfAnimation = 0.7f;

// The caller passes its own function and line, so the log points to the place that met the bad
// kind.
void logBadType(const char* function, int line, InGameUiCommonMessageType type) {
    g_error("%s function:%s line:%d (%d)\n", __FILE__, function, line, static_cast<int>(type));
}

} // namespace

std::shared_ptr<UiCommonInGameMessage> UiCommonInGameMessage::create(engine::Node* node) {
    return std::make_shared<UiCommonInGameMessage>(node);
}

UiCommonInGameMessage::UiCommonInGameMessage(engine::Node* node) {
    loadCsb(node);
    setupCsb();
}

UiCommonInGameMessage::~UiCommonInGameMessage() = default;

void UiCommonInGameMessage::setupCsb() {
    for (const HolderName& entry : kHolderNames) {
        engine::Node* holder = m_Node != nullptr ? m_Node->getChildByName(entry.name) : nullptr;
        auto* text = holder != nullptr ? holder->getChildByName<engine::ui::Text>("text") : nullptr;
        // Only complete pairs enter the map, so showMessage can use holder and text without null
        // checks.
        if (holder == nullptr || text == nullptr) {
            logBadType(__func__, __LINE__, entry.type);
            continue;
        }
        holder->setVisible(false);
        _holders[entry.type] = MessageHolder{holder, text};
    }
}

// Changes the text without showing the banner. An empty text is logged but still written, which
// clears the label.
void UiCommonInGameMessage::presetMessage(InGameUiCommonMessageType type, const std::string& text) {
    const auto found = _holders.find(type);
    if (text.empty() || found == _holders.end()) {
        logBadType(__func__, __LINE__, type);
    }
    if (found != _holders.end() && found->second.text != nullptr) {
        found->second.text->setString(text);
    }
}

void UiCommonInGameMessage::showMessage(InGameUiCommonMessageType type, const std::string& text) {
    const auto found = _holders.find(type);
    if (found == _holders.end()) {
        logBadType(__func__, __LINE__, type);
        return;
    }
    if (!text.empty()) {
        found->second.text->setString(text);
    }
    // Showing the same kind again skips the hiding but still restarts the time and the animation.
    // At first the shown kind is NONE, which has no holder, so nothing is hidden.
    if (type != _shownType) {
        const auto shown = _holders.find(_shownType);
        if (shown != _holders.end()) {
            shown->second.holder->setVisible(false);
        }
        _shownType = type;
    }
    found->second.holder->setVisible(true);
    _remainedDisplayTime = getAnimationDuration();
    if (m_Timeline != nullptr) {
        m_Timeline->play("play", false);
    }
}

float UiCommonInGameMessage::getAnimationDuration() {
    // A negative value means not yet computed. A failure returns 0 without storing it, so a later
    // call tries again, and the banner meanwhile counts as not showing.
    if (_animationDuration < 0.0f) {
        STAGE_ASSERT(m_Timeline != nullptr && m_Timeline->IsAnimationInfoExists("play"));
        if (m_Timeline == nullptr || !m_Timeline->IsAnimationInfoExists("play")) {
            return 0.0f;
        }
        const engine::AnimationInfo clip = m_Timeline->getAnimationInfo("play");
        // A clip from frame 0 to 60 at 60 frames per second gives 60 / 60 * 0.7 = 0.7 seconds.
        const float frames = static_cast<float>(clip.endIndex - clip.startIndex);
        _animationDuration =
            frames / static_cast<float>(CEnv::getInstance()->getFps()) * kShownShareOfAnimation;
    }
    return _animationDuration;
}

void UiCommonInGameMessage::updateDurationTime(float dt) {
    // The last step may end slightly below zero, which isMessageShowing also treats as finished.
    if (_remainedDisplayTime > 0.0f) {
        _remainedDisplayTime -= dt;
    }
}
