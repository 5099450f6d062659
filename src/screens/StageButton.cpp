/*
 * Drives one stage button whose layout has a group for locked, new and cleared. The code shows or
 * hides no group itself, so the visible change comes from the idle animation that setState plays.
 * create plays none, so a new button needs a setState call even for the locked state it starts in.
 */
#include "screens/StageButton.h"

#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Node.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "framework/util/StringUtil.h"
#include "ui/UiAssert.h"
#include "ui/UiUtil.h"

std::shared_ptr<StageButton> StageButton::create(engine::Node* node) {
    std::shared_ptr<StageButton> button(new StageButton());
    if (!button->init(node)) {
        UI_ASSERT(false, "a stage button could not be made");
        return nullptr;
    }
    return button;
}

bool StageButton::init(engine::Node* node) {
    if (node == nullptr) {
        return false;
    }
    m_Node = node;
    // The timeline runs on the node under the node's own tag. Without one the state is still kept,
    // but no animation plays.
    m_Timeline = dynamic_cast<engine::ActionTimeline*>(node->getActionByTag(node->getTag()));
    m_LockedGroup = node->getChildByName("node_locked_stage");
    m_NewGroup = node->getChildByName("node_new_stage");
    m_ClearedGroup = node->getChildByName("node_cleared_stage");
    // The three groups are required; the buttons, labels and star picture inside them may be
    // missing.
    if (m_LockedGroup == nullptr || m_NewGroup == nullptr || m_ClearedGroup == nullptr) {
        return false;
    }
    // The groups use the same child names, so each lookup starts from its own group.
    m_LockedButton = m_LockedGroup->getChildByName<engine::ui::Widget>("img_btn");
    m_NewButton = m_NewGroup->getChildByName<engine::ui::Widget>("img_btn");
    m_ClearedButton = m_ClearedGroup->getChildByName<engine::ui::Widget>("img_btn");
    m_NewStageNoLabel = m_NewGroup->getChildByName<engine::ui::Text>("bmtext_stage_no");
    m_ClearedStageNoLabel = m_ClearedGroup->getChildByName<engine::ui::Text>("bmtext_stage_no");
    m_StarImage = m_ClearedGroup->getChildByName<engine::ui::ImageView>("img_star");
    return true;
}

void StageButton::setState(StageState state) {
    m_State = state;
    updateByState();
}

void StageButton::updateByState() {
    const char* idle = nullptr;
    int stars = 0;
    switch (m_State) {
    case STAGE_STATE_LOCKED:
        idle = "locked_stage_idle";
        break;
    case STAGE_STATE_OPEN:
        idle = "new_stage_idle";
        break;
    case STAGE_STATE_CLEARED_1_STAR:
    case STAGE_STATE_CLEARED_2_STARS:
    case STAGE_STATE_CLEARED_3_STARS:
        idle = "cleared_stage_idle";
        // Needs the cleared states to follow STAGE_STATE_OPEN directly in star order: one star
        // gives 1, three stars give 3.
        stars = m_State - STAGE_STATE_OPEN;
        break;
    default:
        // An unknown state is stored but leaves the former look.
        return;
    }
    if (stars > 0 && m_StarImage != nullptr) {
        m_StarImage->loadTexture(UiUtil::getStageStarIconPath(stars));
    }
    if (m_Timeline != nullptr) {
        m_Timeline->play(idle, false);
    }
}

void StageButton::setStageNo(int stageNo) {
    m_StageNo = stageNo;
    const std::string text = formatA("%d", stageNo);
    // Both labels are written whatever the state, so a later change of state needs no new number.
    for (engine::ui::Text* label : {m_NewStageNoLabel, m_ClearedStageNoLabel}) {
        if (label != nullptr) {
            label->setString(text);
        }
    }
}

// The locked button reports clicks too, so a listener that must ignore locked stages has to check
// getState().
void StageButton::setButtonClickListener(const ClickListener& listener) {
    for (engine::ui::Widget* button : {m_LockedButton, m_NewButton, m_ClearedButton}) {
        if (button != nullptr) {
            button->addClickEventListener(listener);
        }
    }
}
