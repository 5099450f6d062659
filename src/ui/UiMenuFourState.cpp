/*
 * Runs an image button as a small state machine whose state picks both the picture and the visible
 * label. Init derives the four picture paths from the image's own file and must come first, since
 * the touch methods use the image and the layer without a check. A press goes from normal to
 * pressed in ProcTouchBegan, and ProcTouchEnded turns it into a click reported to the layer by
 * name. State changes go through UpdateState, which keeps picture, labels and group leadership in
 * step.
 */
#include "ui/UiMenuFourState.h"

#include "engine/files/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Node.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "framework/util/StringUtil.h"
#include "ui/LayerBase.h"
#include "ui/UiAssert.h"

namespace {

// The order must match ENUM_MENU_STATE_BIT, because Init indexes these words by state.
const char* const kStateWords[UiMenuFourState::kStateCount] = {"nor", "dis", "pre", "sel"};
enum TextureKind { TEXTURE_FILE = 0, TEXTURE_SHEET_FRAME = 1 };

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    // The search resumes behind the inserted text, so a replacement that contains the searched
    // text can't loop forever.
    for (size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size())) {
        text.replace(pos, from.size(), to);
    }
}

bool pictureExists(const std::string& path, int kind) {
    if (kind == TEXTURE_SHEET_FRAME) {
        return engine::SpriteFrameCache::getInstance()->hasSpriteFrame(path);
    }
    return engine::FileUtils::getInstance()->isFileExist(path);
}

engine::Rect worldBox(engine::Node* node) {
    engine::Rect box = node->getBoundingBox();
    if (node->getParent() != nullptr) {
        box.origin = node->getParent()->convertToWorldSpace(box.origin);
    }
    return box;
}

} // namespace

void UiMenuFourState::Init(engine::Node* node, LayerBase* layer, const std::string& name,
                           engine::ui::ImageView* imageView, const std::string& group) {
    m_OwnerNode = node;
    m_OwnerLayer = layer;
    m_ImageView = imageView;
    m_Name = name;
    m_GroupName = group;
    m_IsVisible = imageView->isVisible();
    m_WorldBoundingBox = worldBox(imageView);

    const std::string file = imageView->getRenderFile();
    // A file wins over a sheet frame of the same name.
    m_TextureKind = engine::SpriteFrameCache::getInstance()->hasSpriteFrame(file) &&
                            !engine::FileUtils::getInstance()->isFileExist(file)
                        ? TEXTURE_SHEET_FRAME
                        : TEXTURE_FILE;
    // The file may show any of the four states: "ok_pre.png" becomes the pattern "ok_%s.png", from
    // which the loop below makes "ok_nor.png", "ok_dis.png" and so on. A name without such an
    // ending stays the same for all four.
    std::string pattern = file;
    for (const char* word : kStateWords) {
        replaceAll(pattern, formatA("_%s.png", word), "_%s.png");
    }
    for (int state = 0; state < kStateCount; ++state) {
        std::string path = pattern;
        replaceAll(path, "_%s.png", formatA("_%s.png", kStateWords[state]));
        if (!pictureExists(path, m_TextureKind)) {
            UI_ASSERT(state != ENUM_MENU_STATE_NORMAL, "image button without its normal picture");
            // A missing picture falls back to the normal one, which works because the normal state
            // is handled before the others.
            path = m_StateImagePaths[ENUM_MENU_STATE_NORMAL];
        } else if (state == ENUM_MENU_STATE_SELECTED) {
            m_HasSelectedImage = true;
        }
        m_StateImagePaths[state] = path;
        m_StateLabels[state] =
            imageView->getChildByName<engine::ui::Text>(formatA("text_%s", kStateWords[state]));
        if (m_StateLabels[state] != nullptr) {
            m_StateLabels[state]->setVisible(state == m_State);
        }
    }
    imageView->loadTexture(m_StateImagePaths[ENUM_MENU_STATE_NORMAL]);
}

void UiMenuFourState::ProcTouchBegan() {
    // IgnoreNodeVisible lifts only the test of the image's own flag; m_IsVisible still has to be
    // true. A selected or disabled button takes no press.
    const bool imageShown = m_IgnoreNodeVisible || m_ImageView->isVisible();
    if (m_State != ENUM_MENU_STATE_NORMAL || m_IsLocked || !m_IsVisible || !m_IsEnabled || !imageShown) {
        return;
    }
    UpdateState(ENUM_MENU_STATE_PRESSED);
    m_OwnerLayer->OnMenuPressBegan(m_Name);
}

void UiMenuFourState::ProcTouchMoved() {
    if (m_State == ENUM_MENU_STATE_PRESSED && (m_IsLocked || !m_IsEnabled || !m_IsVisible)) {
        UpdateState(ENUM_MENU_STATE_NORMAL);
        m_OwnerLayer->OnMenuPressEnded(m_Name);
    }
}

void UiMenuFourState::ProcTouchEnded() {
    if (m_State != ENUM_MENU_STATE_PRESSED) {
        return;
    }
    if (!m_IsVisible) {
        UpdateState(ENUM_MENU_STATE_NORMAL);
        m_OwnerLayer->OnMenuPressEnded(m_Name);
        return;
    }
    if (m_IsLocked) {
        UpdateState(ENUM_MENU_STATE_NORMAL);
        return;
    }
    // The state changes before the layer hears of the click, and the radio group is settled before
    // ProcMenu, so the menu's handler meets the final states.
    UpdateState(m_HasSelectedImage ? ENUM_MENU_STATE_SELECTED : ENUM_MENU_STATE_NORMAL);
    m_OwnerLayer->OnMenuPressEnded(m_Name);
    if (!m_GroupName.empty()) {
        m_OwnerLayer->ProcRadioButtonState(m_Name, m_GroupName);
    }
    m_OwnerLayer->ProcMenu(m_Name);
}

void UiMenuFourState::ProcTouchCanceled() {
    if (m_GroupName.empty()) {
        UpdateState(ENUM_MENU_STATE_NORMAL);
        return;
    }
    // In a radio group the button becomes selected when the layer reports no other one, so that a
    // cancelled touch doesn't leave the group without a selection.
    const bool otherSelected = m_OwnerLayer->IsAnyRadioButtonTouched(m_Name, m_GroupName);
    UpdateState(otherSelected ? ENUM_MENU_STATE_NORMAL : ENUM_MENU_STATE_SELECTED);
}

void UiMenuFourState::UpdateState(ENUM_MENU_STATE_BIT state) {
    m_State = state;
    m_IsGroupLeader = state == ENUM_MENU_STATE_SELECTED;
    // A state outside the four pictures keeps the current picture, and the loop below then hides
    // the labels of all four.
    if (m_ImageView != nullptr && int(state) >= 0 && int(state) < kStateCount) {
        m_ImageView->loadTexture(m_StateImagePaths[state]);
    }
    for (int i = 0; i < kStateCount; ++i) {
        if (m_StateLabels[i] != nullptr) {
            m_StateLabels[i]->setVisible(i == int(state));
        }
    }
}

void UiMenuFourState::SetVisible(bool visible) {
    m_IsVisible = visible;
    if (m_ImageView != nullptr) {
        m_ImageView->setVisible(visible);
    }
    // Hiding ends a running press, so a ProcTouchEnded that follows finds nothing pressed and
    // reports no click.
    if (!visible && m_State == ENUM_MENU_STATE_PRESSED) {
        UpdateState(ENUM_MENU_STATE_NORMAL);
    }
}

void UiMenuFourState::SetEnabled(bool enabled) {
    m_IsEnabled = enabled;
    // Enabling goes to normal whatever the state was, so a selected button loses its selection and
    // its group leadership.
    UpdateState(enabled ? ENUM_MENU_STATE_NORMAL : ENUM_MENU_STATE_DISABLED);
}

void UiMenuFourState::SetText(const std::string& text, int state) {
    if (state >= 0 && state < kStateCount && m_StateLabels[state] != nullptr) {
        m_StateLabels[state]->setString(text);
    }
}

void UiMenuFourState::SetText(const std::string& text) {
    for (int state = 0; state < kStateCount; ++state) {
        SetText(text, state);
    }
}

void UiMenuFourState::SetListview(engine::Node* node) {
    m_Listview = node;
    if (node != nullptr) {
        m_ListviewWorldBoundingBox = worldBox(node);
    }
}
