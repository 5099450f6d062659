/*
 * Runs the coupon entry popup: init loads the layout, fills in the texts and places the parts
 * around the two panels, and onEnter adds the text field on top. Touches on the field open the
 * keyboard and touches elsewhere close it; when it closes, a code that is too long is cut to the
 * limit. Lengths are counted in characters, not bytes, throughout. The close button writes its
 * result to the game status before the popup hides, and other button names are only passed to the
 * base class.
 */
#include "idle_battle/screens/CCouponScene.h"

#include "app/CEnv.h"
#include "app/CGameStatus.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/text/Utf8.h"
#include "engine/widgets/TextField.h"
#include "idle_battle/framework/CAlmightyMenu.h"
#include "idle_battle/model/PopupSceneResult.h"
#include "idle_battle/screens/PaneSupport.h"
#include "idle_battle/screens/TableText.h"
#include "progress/CUserManager.h"

#include <cstdlib>

namespace {

// The five codes that would be known without asking a server; none is handed out, and nothing reads
// the table until codes can be redeemed.
[[maybe_unused]] const std::array<std::string, 5> BUILT_IN_COUPON_CODES{};

// The entry's font; the game ships its own rounded face in place of the one the layout once named.
const char* const CODE_FONT = "fonts/NanumSquareRoundB.ttf";
const engine::Color3B CODE_COLOR(29, 43, 74);
// The title sits this far below the panel's top edge, the inner panel this far below its middle.
constexpr float TITLE_DROP = 50.0f;
constexpr float INNER_PANEL_DROP = 40.0f;
// Added on press and subtracted on release, so both handlers must use the same value.
const engine::Vec2 PRESS_SHIFT{2.0f, -2.0f};

// Counts code points, so a Korean syllable of three bytes counts as one, while a letter followed
// by a separate combining accent counts as two.
size_t characterCount(const std::string& text) {
    return engine::utf8ToUtf32(text).size();
}

} // namespace

CCouponScene* CCouponScene::create() {
    auto* popup = new (std::nothrow) CCouponScene();
    if (popup == nullptr) {
        return nullptr;
    }
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

// The pointers are borrowed from the environment and may be null, when there is no game status or
// no user manager.
CCouponScene::CCouponScene() {
    CEnv* env = CEnv::getInstance();
    _gameStatus = env->getGameStatus();
    _gameDetails = _gameStatus != nullptr ? _gameStatus->_gameDetails.get() : nullptr;
    _commonDb = env->getUserManager() != nullptr ? &env->getUserManager()->getCommonDb() : nullptr;
}

CCouponScene::~CCouponScene() = default;

// The layout must be loaded before labels and panels can be looked up by name. The text field is
// not made here but in onEnter.
bool CCouponScene::init() {
    if (!KeyboardNotificationLayer::init() || !loadLayoutRecords(kRecordName)) {
        return false;
    }
    initLabels();
    setInitialPosition();
    return true;
}

void CCouponScene::initLabels() {
    // The same name finds the label in the layout and its text in the coupon table, so renaming
    // one means renaming the other.
    for (const char* name : {"title", "input_completion", "description"}) {
        if (engine::Label* label = getLabel(name)) {
            label->setString(TableText::get(TABLE_COUPON, name));
            PaneSupport::setBlackShadow(label, PaneSupport::kPressShadowOffset);
        }
    }
}

// Must run only once per loaded layout: the parts of the inner panel have its corner added to
// their current position, and a second run would add it again. With a panel from y 100 to 700, the
// title goes to 650 and the inner panel to 360.
void CCouponScene::setInitialPosition() {
    engine::Scale9Sprite* background = getScale9Sprite("bg");
    if (background == nullptr) {
        return;
    }
    const engine::Rect box = background->getBoundingBox();
    if (engine::Label* title = getLabel("title")) {
        title->setPosition({box.getMidX(), box.getMaxY() - TITLE_DROP});
    }
    if (CAlmightyMenu* close = getMenu("close")) {
        close->setPosition({box.getMaxX(), box.getMaxY()});
    }
    engine::Scale9Sprite* inner = getScale9Sprite("sub_bg");
    if (inner == nullptr) {
        return;
    }
    inner->setPosition({box.getMidX(), box.getMidY() - INNER_PANEL_DROP});
    // Read only after the inner panel has been moved, since the parts below follow this corner.
    // With a corner at (100, 200), a part laid out at (40, 30) ends up at (140, 230).
    const engine::Vec2 corner = inner->getBoundingBox().origin;
    if (engine::Sprite* fieldBack = getSprite("text_field_bg")) {
        fieldBack->setPosition(fieldBack->getPosition() + corner);
    }
    if (engine::Label* description = getLabel("description")) {
        description->setPosition(description->getPosition() + corner);
    }
    if (CAlmightyMenu* confirm = getMenu("input_completion")) {
        confirm->setPosition(confirm->getPosition() + corner);
        if (engine::Label* label = getLabel("input_completion")) {
            // The button and its text are separate items sharing a name, so the text is put on the
            // button's final position.
            label->setPosition(confirm->getPosition());
        }
    }
}

void CCouponScene::onEnter() {
    KeyboardNotificationLayer::onEnter();
    // createTextField passes this limit to the field, so it has to be set first.
    _maxCodeLength = kMaxCodeLength;
    // Entering again keeps the existing field, and with it what the player has typed.
    if (_textField == nullptr) {
        createTextField();
    }
    _trackNode = _textField;
}

// Only the opening and closing of the keyboard are forwarded to the handlers of this class, and
// their return values are ignored. If the field cannot be created, _textField stays null, which
// onClickTrackNode checks for.
void CCouponScene::createTextField() {
    _textField = engine::ui::TextField::create(TableText::get(TABLE_COUPON, "touch_here"), CODE_FONT,
                                               static_cast<float>(kCodeFontSize));
    if (_textField == nullptr) {
        return;
    }
    _textField->setName(kCodeFieldName);
    _textField->setTextColor(CODE_COLOR);
    // The field refuses a character past the limit by itself, as onTextFieldInsertText would answer.
    _textField->setMaxLength(_maxCodeLength);
    _textField->addEventListener([this](engine::Ref*, engine::ui::TextField::EventType type) {
        switch (type) {
        case engine::ui::TextField::EventType::ATTACH_WITH_IME:
            onTextFieldAttachWithIME(_textField);
            break;
        case engine::ui::TextField::EventType::DETACH_WITH_IME:
            onTextFieldDetachWithIME(_textField);
            break;
        default:
            break;
        }
    });
    addChild(_textField, std::atoi(getGameDetailInfo("zorder_coupon_code").c_str()));
    if (engine::Sprite* fieldBack = getSprite("text_field_bg")) {
        // setInitialPosition has already moved this background during init, so the field can take
        // over its position as it is.
        _textField->setPosition(fieldBack->getPosition());
    }
}

void CCouponScene::onExit() {
    KeyboardNotificationLayer::onExit();
}

void CCouponScene::onClickTrackNode(bool inside) {
    if (_textField == nullptr) {
        return;
    }
    if (inside) {
        _textField->attachWithIME();
    } else {
        _textField->detachWithIME();
    }
}

// The result is written before hide, so it is in place by the time the popup goes away. The name
// is then passed on to the base class, for close as well.
void CCouponScene::procMenu(const std::string& name) {
    if (name == "close") {
        if (_gameStatus != nullptr && _gameStatus->_popupSceneResult) {
            _gameStatus->_popupSceneResult->sceneName = getSceneName();
            _gameStatus->_popupSceneResult->command = "close";
        }
        hide(false, 0.0f);
    }
    KeyboardNotificationLayer::procMenu(name);
}

void CCouponScene::procCallbackFromPopupScene() {
    // Names CBaseScene directly, so a version of this method in a class between the two is not
    // run.
    CBaseScene::procCallbackFromPopupScene();
}

// Makes a button look pressed: the text loses its shadow and moves with its picture, from (100,
// 50) to (102, 48) for example. Without a label of that name nothing happens, even if there is a
// picture, and names containing "opt_" are left out.
void CCouponScene::menuPressBegan(CAlmightyMenu*, const std::string& name) {
    engine::Label* label = getLabel(name);
    if (label == nullptr || name.find("opt_") != std::string::npos) {
        return;
    }
    label->disableEffect(engine::LabelEffect::SHADOW);
    label->setPosition(label->getPosition() + PRESS_SHIFT);
    if (engine::Sprite* sprite = getSprite(name)) {
        sprite->setPosition(sprite->getPosition() + PRESS_SHIFT);
    }
}

// Undoes menuPressBegan step by step and skips the same names. Each release must follow exactly
// one press, or the label and picture drift by the shift.
void CCouponScene::menuPressEnded(CAlmightyMenu*, const std::string& name) {
    engine::Label* label = getLabel(name);
    if (label == nullptr || name.find("opt_") != std::string::npos) {
        return;
    }
    PaneSupport::setBlackShadow(label, PaneSupport::kPressShadowOffset);
    label->setPosition(label->getPosition() - PRESS_SHIFT);
    if (engine::Sprite* sprite = getSprite(name)) {
        sprite->setPosition(sprite->getPosition() - PRESS_SHIFT);
    }
}

bool CCouponScene::onTextFieldAttachWithIME(engine::ui::TextField*) {
    return false;
}

// Last check on the length once the keyboard closes: with a limit of 10, a text of 12 characters
// keeps its first 10. A text within the limit is not set again.
bool CCouponScene::onTextFieldDetachWithIME(engine::ui::TextField* sender) {
    if (sender == nullptr) {
        return false;
    }
    sender->setOpacity(255);
    const std::string& text = sender->getString();
    if (characterCount(text) > static_cast<size_t>(_maxCodeLength)) {
        sender->setString(cutCode(text, _maxCodeLength));
    }
    return false;
}

// True means the new text is refused. With a limit of 10, a field holding 9 characters answers
// false and one holding 10 answers true; a line break is let through even when the field is full.
bool CCouponScene::onTextFieldInsertText(engine::ui::TextField* sender, const std::string& text) {
    if (sender == nullptr || (!text.empty() && text.front() == '\n')) {
        return false;
    }
    return characterCount(sender->getString()) >= static_cast<size_t>(_maxCodeLength);
}

bool CCouponScene::onTextFieldDeleteBackward(engine::ui::TextField*, const std::string&) {
    return false;
}

bool CCouponScene::onDraw(engine::ui::TextField*) {
    return false;
}

// Cuts in code points, so a character of several bytes is never split. A limit of 0 gives an empty
// string, and a negative limit leaves the code uncut.
std::string CCouponScene::cutCode(const std::string& code, int maxCharacters) {
    std::u32string characters = engine::utf8ToUtf32(code);
    if (maxCharacters >= 0 && characters.size() > static_cast<size_t>(maxCharacters)) {
        characters.resize(static_cast<size_t>(maxCharacters));
    }
    return engine::utf32ToUtf8(characters);
}
