/*
 * Builds a message box from its layout records, fits the background to the text, places the
 * buttons and reports which one was pressed. The texts wait in static members until init puts them
 * into the labels; setInitialPositions then has the background resized, arranges everything around
 * it and empties the statics. A button press moves the label onto its shadow and back, and
 * procMenu stores the answer before it hides the box.
 */
#include "idle_battle/framework/CMessageBoxScene.h"

#include "app/CEnv.h"
#include "app/CGameStatus.h"
#include "app/GameStop.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/Label.h"
#include "idle_battle/framework/CAlmightyMenu.h"
#include "idle_battle/model/CStringTable.h"
#include "idle_battle/model/PopupSceneResult.h"

#include <algorithm>
#include <array>

namespace {

// The only button size the layout of the box is made for.
const engine::Size BUTTON_SIZE(140.0f, 70.0f);
// How far a pressed button's label moves down and to the right.
const engine::Vec2 PRESS_OFFSET(2.0f, -2.0f);

// Each name serves as the name of the menu, of its label and as the key of the label's string, so
// the three must agree.
const std::array<const char*, 4> BUTTON_NAMES = {"ok", "cancel", "yes", "no"};

} // namespace

std::string CMessageBoxScene::_text;
std::string CMessageBoxScene::_title;

CMessageBoxScene::~CMessageBoxScene() = default;

// A box whose init fails is deleted and null is returned. Otherwise the box is autoreleased, so
// the caller must put it into a scene or retain it to keep it.
CMessageBoxScene* CMessageBoxScene::create() {
    auto* box = new CMessageBoxScene();
    if (!box->init()) {
        delete box;
        return nullptr;
    }
    box->autorelease();
    return box;
}

void CMessageBoxScene::setText(const std::string& text, const std::string& title) {
    _text = text;
    _title = title;
}

bool CMessageBoxScene::init() {
    if (!CBasePopupScene::init()) {
        return false;
    }
    // Only the text is required; an empty title is allowed and selects the layout without one.
    if (_text.empty()) {
        GameStop::Stop("message box \"" + getSceneName() + "\" opened without a text");
        return false;
    }
    if (!loadLayoutRecords()) {
        return false;
    }
    engine::Label* text = getLabel("text");
    engine::Label* title = getLabel("title");
    // setAutoResize and setInitialPositions use these three without a null check, so they must be
    // known to exist before either runs.
    if (text == nullptr || title == nullptr || getScale9Sprite("bg") == nullptr) {
        GameStop::Stop("message box \"" + getSceneName() + "\": its layout lacks bg, title or text");
        return false;
    }
    // The strings must be set before setInitialPositions, which measures the labels to size the
    // background.
    text->setString(_text);
    title->setString(_title);
    setLabels();
    setInitialPositions();
    return true;
}

// The shadow lies at the same offset as a press, so a pressed label lands exactly where its shadow
// was.
void CMessageBoxScene::giveShadow(engine::Label* label) {
    label->enableShadow(engine::Color4B(0, 0, 0, 255), engine::Size(PRESS_OFFSET.x, PRESS_OFFSET.y), 0);
}

void CMessageBoxScene::setLabels() {
    CStringTable* strings = CEnv::getInstance()->getStringTable();
    // A layout holds only the buttons its box needs, so missing labels are passed over. Button
    // labels get their shadow later, when they are placed.
    for (const char* name : BUTTON_NAMES) {
        engine::Label* label = getLabel(name);
        if (label != nullptr && strings != nullptr) {
            label->setString(strings->getString(static_cast<enTableType>(0), name));
        }
    }
    for (const char* name : {"title", "text"}) {
        if (engine::Label* label = getLabel(name)) {
            giveShadow(label);
        }
    }
}

// Takes effect once; later calls change nothing, even with another button count.
void CMessageBoxScene::setAutoResize(int buttonCount) {
    if (_isResized) {
        return;
    }
    _isResized = true;
    engine::Size text = getLabel("text")->getBoundingBox().size;
    engine::Size title = getLabel("title")->getBoundingBox().size;
    // For a 300 x 40 text, a 100 x 30 title and two buttons this gives 370 x 250, or 370 x 190
    // without the title. The least widths of 360 and 210 leave 35 on either side of the buttons:
    // two of 140 with a gap of 10 span 290, and one spans 140.
    float width = text.width + 70.0f;
    float height = _title.empty() ? text.height + 150.0f : text.height + title.height + 180.0f;
    width = std::max(width, buttonCount == 2 ? 360.0f : 210.0f);
    getScale9Sprite("bg")->setContentSize(engine::Size(width, height));
}

void CMessageBoxScene::setInitialPositions() {
    const std::string& name = getSceneName();
    std::string first;
    std::string second;
    // "ok_cancel" must be tested before "ok", which it contains; the other way round the cancel
    // button would never be placed.
    if (name.find("ok_cancel") != std::string::npos) {
        first = "ok";
        second = "cancel";
    } else if (name.find("ok") != std::string::npos) {
        first = "ok";
    } else if (name.find("yes_no") != std::string::npos) {
        first = "yes";
        second = "no";
    }
    setAutoResize(second.empty() ? 1 : 2);

    // Read after the resize, since every position below is derived from the new box.
    engine::Rect box = getScale9Sprite("bg")->getBoundingBox();
    float x = box.origin.x;
    float y = box.origin.y;
    float w = box.size.width;
    float h = box.size.height;
    float cx = x + w / 2.0f;
    engine::Label* text = getLabel("text");
    engine::Label* title = getLabel("title");
    if (!_title.empty()) {
        float t = title->getBoundingBox().size.height;
        title->setPosition(engine::Vec2(cx, y + h - 30.0f));
        // With the heights from setAutoResize and an unscaled background, both formulas put the
        // text at half its own height plus 120 above the bottom edge: a 40 high text sits at 140
        // in the titled box of 250 and in the untitled one of 190.
        text->setPosition(engine::Vec2(cx, y + (h - t + 60.0f) / 2.0f));
    } else {
        text->setPosition(engine::Vec2(cx, y + (h + 90.0f) / 2.0f));
    }

    CAlmightyMenu* firstMenu = first.empty() ? nullptr : getMenu(first);
    if (firstMenu != nullptr) {
        // The first button's size places both. At 140 x 70 the centres lie 55 above the bottom
        // edge and 75 to each side of the middle, which leaves a gap of 10.
        engine::Rect b = firstMenu->getBoundingBox();
        float buttonY = y + 20.0f + b.size.height / 2.0f;
        float spread = 5.0f + b.size.width / 2.0f;
        auto place = [&](const std::string& button, float buttonX) {
            CAlmightyMenu* menu = getMenu(button);
            if (menu == nullptr) {
                return;
            }
            menu->setPosition(engine::Vec2(buttonX, buttonY));
            if (engine::Label* label = getLabel(button)) {
                label->setPosition(engine::Vec2(buttonX, buttonY));
                giveShadow(label);
            }
        };
        if (second.empty()) {
            place(first, cx);
        } else {
            place(first, cx - spread);
            place(second, cx + spread);
        }
        if (b.size.width != BUTTON_SIZE.width || b.size.height != BUTTON_SIZE.height) {
            GameStop::Stop("message box \"" + name + "\": its first button is not 140 x 70");
        }
    }
    // Cleared last, because the title decides both the height and the positions above. It also
    // keeps the next box from showing these texts if setText isn't called for it.
    _title.clear();
    _text.clear();
}

void CMessageBoxScene::setAlignment(int horizontalAlignment) {
    if (engine::Label* text = getLabel("text")) {
        text->setHorizontalAlignment(static_cast<engine::TextHAlignment>(horizontalAlignment));
    }
}

void CMessageBoxScene::setAllMenuEnabled(bool enabled) {
    for (const char* name : BUTTON_NAMES) {
        if (CAlmightyMenu* menu = getMenu(name)) {
            menu->setEnabled(enabled);
        }
    }
}

void CMessageBoxScene::hideBackgroundLayer() {
    if (engine::LayerColor* layer = getLayer("bg_layer")) {
        layer->setVisible(false);
    }
}

void CMessageBoxScene::procMenu(const std::string& name) {
    // -1 marks a name that is no answer; such a name goes to the base class without closing the
    // box.
    int code = -1;
    if (name == "ok") {
        code = ANSWER_OK;
    } else if (name == "yes") {
        code = ANSWER_YES;
    } else if (name == "cancel") {
        code = ANSWER_CANCEL;
    } else if (name == "no") {
        code = ANSWER_NO;
    }
    if (code != -1) {
        CGameStatus* status = CEnv::getInstance()->getGameStatus();
        // The result is filled in before hide, so whatever hide sets off already finds the answer.
        // Without a result object the box still closes.
        if (status != nullptr && status->_popupSceneResult) {
            status->_popupSceneResult->sceneName = getSceneName();
            status->_popupSceneResult->command = name;
            status->_popupResultCode = code;
        }
        hide(false, 0.0f);
    }
    CBasePopupScene::procMenu(name);
}

void CMessageBoxScene::menuPressBegan(CAlmightyMenu*, const std::string& name) {
    if (engine::Label* label = getLabel(name)) {
        label->disableEffect(engine::LabelEffect::SHADOW);
        label->setPosition(label->getPosition() + PRESS_OFFSET);
    }
}

// Takes back exactly the offset menuPressBegan added, so the two must come in pairs or the label
// drifts: (100, 50) goes to (102, 48) and returns.
void CMessageBoxScene::menuPressEnded(CAlmightyMenu*, const std::string& name) {
    if (engine::Label* label = getLabel(name)) {
        giveShadow(label);
        label->setPosition(label->getPosition() - PRESS_OFFSET);
    }
}
