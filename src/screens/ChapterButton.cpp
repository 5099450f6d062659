/*
 * Binds one chapter node of the layout and switches its look between a locked, a new and a cleared
 * group. create fails when the node or one of the three groups is missing, while the parts inside
 * the groups are optional and checked before use. setState stores the state and plays its idle
 * animation; the number and the click listener go to all three groups at once, so they hold
 * whichever one is seen. The nodes are kept as plain pointers, so the layout has to outlive the
 * use of this object.
 */
#include "screens/ChapterButton.h"

#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Node.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "framework/util/StringUtil.h"
#include "ui/TinyCsb.h"
#include "ui/UiAssert.h"
#include "ui/UiUtil.h"

std::shared_ptr<ChapterButton> ChapterButton::create(engine::Node* node) {
    // The constructor is private, so std::make_shared could not reach it.
    std::shared_ptr<ChapterButton> button(new ChapterButton());
    if (!button->init(node)) {
        UI_ASSERT(false, "a chapter button could not be made");
        return nullptr;
    }
    return button;
}

bool ChapterButton::init(engine::Node* node) {
    if (node == nullptr) {
        return false;
    }
    m_Node = node;
    // The timeline is looked up as an action on the node under the node's own tag. Without one the
    // pointer stays null and state changes play no animation.
    m_Timeline = dynamic_cast<engine::ActionTimeline*>(node->getActionByTag(node->getTag()));
    m_LockedGroup = node->getChildByName("node_locked_chapter");
    m_NewGroup = node->getChildByName("node_new_chapter");
    m_ClearedGroup = node->getChildByName("node_cleared_chapter");
    if (m_LockedGroup == nullptr || m_NewGroup == nullptr || m_ClearedGroup == nullptr) {
        return false;
    }
    m_LockedButton = m_LockedGroup->getChildByName<engine::ui::Widget>("img_btn");
    m_NewButton = m_NewGroup->getChildByName<engine::ui::Widget>("img_btn");
    m_ClearedButton = m_ClearedGroup->getChildByName<engine::ui::Widget>("img_btn");
    m_LockedChapterNoLabel = m_LockedGroup->getChildByName<engine::ui::Text>("bmtext_chapter_no");
    m_NewChapterNoLabel = m_NewGroup->getChildByName<engine::ui::Text>("bmtext_chapter_no");
    m_ClearedChapterNoLabel = m_ClearedGroup->getChildByName<engine::ui::Text>("bmtext_chapter_no");
    m_StarImage = m_ClearedGroup->getChildByName<engine::ui::ImageView>("img_star");
    m_EffectHolder = node->getChildByName("node_for_effect");
    // The map scrolls under the buttons: a drag that starts on one must reach the scroll view.
    for (engine::ui::Widget* button : {m_LockedButton, m_NewButton, m_ClearedButton}) {
        if (button != nullptr) {
            button->setSwallowTouches(false);
        }
    }
    return true;
}

void ChapterButton::setState(ChapterState state) {
    m_State = state;
    updateByState();
}

void ChapterButton::updateByState() {
    // Hidden first for every state; only the unlockable and open states show it again below.
    if (m_NewChapterEffect != nullptr) {
        m_NewChapterEffect->GetNode()->setVisible(false);
    }
    const char* idle = nullptr;
    const int state = m_State;
    if (state == CHAPTER_STATE_LOCKED) {
        idle = "locked_chapter_idle";
    } else if (state == CHAPTER_STATE_UNLOCKABLE || state == CHAPTER_STATE_OPEN) {
        idle = "new_chapter_idle";
        if (m_NewChapterEffect == nullptr && m_EffectHolder != nullptr) {
            m_NewChapterEffect = TinyCsb::create("common/new_button_effect.csb", m_EffectHolder, true);
        }
        if (m_NewChapterEffect != nullptr) {
            m_NewChapterEffect->GetNode()->setVisible(true);
        }
    } else if (state >= CHAPTER_STATE_DIFFICULTY_0_CLEARED && state <= CHAPTER_STATE_DIFFICULTY_3_CLEARED) {
        idle = "cleared_chapter_idle";
        if (m_StarImage != nullptr) {
            // The offset from the first cleared state is the difficulty:
            // CHAPTER_STATE_DIFFICULTY_3_CLEARED gives 3. This needs the four cleared states to
            // stay consecutive.
            m_StarImage->loadTexture(
                UiUtil::getChapterStarIconPath(state - CHAPTER_STATE_DIFFICULTY_0_CLEARED));
        }
    } else {
        // A state outside the known ones is still stored, but the timeline keeps its last pose.
        return;
    }
    if (m_Timeline != nullptr) {
        // No code here toggles the three groups, so which one is seen rests with the layout and
        // its animations.
        m_Timeline->play(idle, false);
    }
}

void ChapterButton::setChapterNo(int chapterNo) {
    m_ChapterNo = chapterNo;
    const std::string text = formatA("%d", chapterNo);
    for (engine::ui::Text* label : {m_LockedChapterNoLabel, m_NewChapterNoLabel, m_ClearedChapterNoLabel}) {
        if (label != nullptr) {
            label->setString(text);
        }
    }
}

void ChapterButton::setButtonClickListener(const ClickListener& listener) {
    for (engine::ui::Widget* button : {m_LockedButton, m_NewButton, m_ClearedButton}) {
        if (button != nullptr) {
            button->addClickEventListener(listener);
        }
    }
}

void ChapterButton::setVisible(bool visible) {
    if (m_Node != nullptr) {
        m_Node->setVisible(visible);
    }
}
