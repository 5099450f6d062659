/*
 * Splits a button press into steps that its widget calls in turn: bindInnerButton and bindEnd set
 * up the callbacks, press starts the clip, end finishes it and unbind drops both callbacks. No
 * state is kept here; the blocker name and the clip name tie the steps together.
 */
#include "ui/PressAnimation.h"

#include "app/CEnv.h"
#include "app/CSoundManager.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "ui/LayerBase.h"
#include "ui/UiAssert.h"

#include <utility>

namespace {

const char* const kPressClip = "play";
const char* const kBlocker = "button";

} // namespace

namespace PressAnimation {

engine::ui::Button* bindInnerButton(engine::Node* node, const std::string& name,
                                    std::function<void()> onPress) {
    auto* button = node != nullptr ? node->getChildByName<engine::ui::Button>(name) : nullptr;
    UI_ASSERT(button != nullptr, "embedded button node without its inner button");
    if (button != nullptr) {
        button->setSwallowTouches(false);
        button->addClickEventListener([onPress = std::move(onPress)](engine::Ref*) { onPress(); });
    }
    return button;
}

bool press(LayerBase* owner, engine::ActionTimeline* timeline) {
    // The sound comes before the clip check, so a button without a press clip still clicks.
    if (CSoundManager* sound = CSingletonBase<CEnv>::getInstance()->getSoundManager()) {
        sound->playEffect("global_btn_effect.mp3", false, 1.0f);
    }
    // Without its press clip nothing would ever end the press, and the blocker would stay up for good.
    if (timeline == nullptr || !timeline->IsAnimationInfoExists(kPressClip)) {
        return false;
    }
    timeline->play(kPressClip, false);
    // Raised only once the clip plays, so a false result leaves no blocker to take down.
    if (owner != nullptr) {
        owner->SetTouchBlockerVisible(true, kBlocker);
    }
    return true;
}

void bindEnd(engine::ActionTimeline* timeline, std::function<void()> onEnded) {
    if (timeline != nullptr) {
        timeline->setAnimationEndCallFunc(kPressClip, std::move(onEnded));
    }
}

// The blocker comes down first, so the callback runs with it already lifted, and the owner is not
// used after the callback returns.
void end(LayerBase* owner, engine::ui::Button* button, const std::function<void(engine::Ref*)>& callback) {
    if (owner != nullptr) {
        owner->SetTouchBlockerVisible(false, kBlocker);
    }
    if (callback) {
        callback(button);
    }
}

// Either pointer may be null, so a widget whose binding failed halfway can still call this.
void unbind(engine::ui::Button* button, engine::ActionTimeline* timeline) {
    if (button != nullptr) {
        button->addClickEventListener(nullptr);
    }
    if (timeline != nullptr) {
        timeline->clearAnimationEndCallFunc(kPressClip);
    }
}

} // namespace PressAnimation
