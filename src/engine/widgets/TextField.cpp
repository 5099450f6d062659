#include "engine/widgets/TextField.h"

#include "engine/input/EventCustom.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/platform/InputRouter.h"
#include "engine/scene/Director.h"

namespace engine::ui {

namespace {

using KeyCode = EventKeyboard::KeyCode;

bool isContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

size_t countCharacters(const std::string& text) {
    size_t count = 0;
    for (char c : text) {
        count += isContinuation(c) ? 0 : 1;
    }
    return count;
}

// The printable character a key types, or 0. The codes from Space to Tilde run in character order,
// except that the circumflex sits between the percent sign and the ampersand.
char characterOf(KeyCode code) {
    static constexpr char kTyped[] = " !\"#$%^&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]_`"
                                     "abcdefghijklmnopqrstuvwxyz{|}~";
    const int index = static_cast<int>(code) - static_cast<int>(KeyCode::KEY_SPACE);
    if (index < 0 || index >= static_cast<int>(sizeof(kTyped)) - 1) {
        return 0;
    }
    return kTyped[index];
}

} // namespace

TextField* TextField::create() {
    auto* field = new TextField();
    if (!field->init()) {
        delete field;
        return nullptr;
    }
    field->autorelease();
    return field;
}

TextField* TextField::create(const std::string& placeholder, const std::string& font, float fontSize) {
    TextField* field = create();
    if (field) {
        TextStyle style = field->_style;
        style.font = font;
        style.fontSize = fontSize;
        field->setTextStyle(style);
        field->setPlaceHolder(placeholder);
    }
    return field;
}

TextField::~TextField() {
    detachWithIME();
}

bool TextField::init() {
    if (!Widget::init()) {
        return false;
    }
    _label = textpart::create({}, _style);
    if (!_label) {
        return false;
    }
    addPart(_label);
    setTouchEnabled(true);
    refresh();
    return true;
}

Widget* TextField::createCloneInstance() const {
    return TextField::create();
}

void TextField::copySpecialProperties(const Widget* model) {
    if (const auto* field = dynamic_cast<const TextField*>(model)) {
        _placeholder = field->_placeholder;
        _mask = field->_mask;
        _textColor = field->_textColor;
        _placeholderColor = field->_placeholderColor;
        _maxLength = field->_maxLength;
        _password = field->_password;
        _listener = field->_listener;
        _text = field->_text;
        setTextStyle(field->_style);
    }
}

void TextField::setString(const std::string& text) {
    _text = text;
    refresh();
}

void TextField::setPlaceHolder(const std::string& text) {
    _placeholder = text;
    refresh();
}

void TextField::setPlaceHolderColor(const Color3B& color) {
    _placeholderColor = color;
    refresh();
}

void TextField::setTextColor(const Color3B& color) {
    _textColor = color;
    refresh();
}

void TextField::setTextStyle(const TextStyle& style) {
    _style = style;
    _textColor = style.color;
    refresh();
}

void TextField::setFontName(const std::string& font) {
    _style.font = font;
    refresh();
}

void TextField::setFontSize(float size) {
    _style.fontSize = size;
    refresh();
}

void TextField::setPasswordEnabled(bool enabled) {
    _password = enabled;
    refresh();
}

void TextField::setPasswordStyleText(const std::string& mask) {
    if (!mask.empty()) {
        _mask = mask;
        refresh();
    }
}

std::string TextField::getShownText() const {
    if (_text.empty()) {
        return _placeholder;
    }
    if (!_password) {
        return _text;
    }
    std::string shown;
    for (size_t i = countCharacters(_text); i > 0; --i) {
        shown += _mask;
    }
    return shown;
}

void TextField::refresh() {
    if (!_label) {
        return;
    }
    TextStyle shown = _style;
    shown.color = _text.empty() ? _placeholderColor : _textColor;
    textpart::setStyle(*_label, shown);
    textpart::setText(*_label, getShownText());
    // The box keeps a size of its own once it has one; until then it takes its text's.
    const Size textSize = textpart::size(*_label);
    if (_style.dimensions.width > 0) {
        Node::setContentSize(_style.dimensions);
    } else if (getContentSize().width <= 0) {
        Node::setContentSize(textSize);
    }
    const Size& box = getContentSize();
    const float x = _style.hAlign == TextHAlignment::CENTER  ? box.width / 2
                    : _style.hAlign == TextHAlignment::RIGHT ? box.width - textSize.width / 2
                                                             : textSize.width / 2;
    _label->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    _label->setPosition(Vec2(x, box.height / 2));
}

void TextField::releaseUpEvent() {
    RefPtr<TextField> self(this);
    Widget::releaseUpEvent();
    attachWithIME();
}

void TextField::attachWithIME() {
    if (_attached) {
        return;
    }
    _attached = true;
    _keys = EventListenerKeyboard::create();
    _keys->onKeyPressed = [this](KeyCode code, Event* event) { onKey(code, event); };
    // Releases belong to the presses the box swallowed.
    _keys->onKeyReleased = [](KeyCode, Event* event) { event->stopPropagation(); };
    getEventDispatcher()->addEventListenerWithFixedPriority(_keys.get(), kKeyPriority);
    _textInput = EventListenerCustom::create(InputRouter::TEXT_INPUT_EVENT, [this](EventCustom* event) {
        if (const auto* text = static_cast<const std::string*>(event->getUserData())) {
            event->stopPropagation();
            onTextInput(*text);
        }
    });
    getEventDispatcher()->addEventListenerWithFixedPriority(_textInput.get(), kKeyPriority);
    _outside = EventListenerTouchOneByOne::create();
    _outside->onTouchBegan = [this](Touch* touch, Event*) {
        if (!hitTest(touch->getLocation())) {
            detachWithIME();
        }
        return false;
    };
    getEventDispatcher()->addEventListenerWithFixedPriority(_outside.get(), kKeyPriority);
    report(EventType::ATTACH_WITH_IME);
}

void TextField::detachWithIME() {
    if (!_attached) {
        return;
    }
    _attached = false;
    getEventDispatcher()->removeEventListener(_keys.get());
    getEventDispatcher()->removeEventListener(_textInput.get());
    getEventDispatcher()->removeEventListener(_outside.get());
    _keys.reset();
    _textInput.reset();
    _outside.reset();
    _keyTyped.clear();
    report(EventType::DETACH_WITH_IME);
}

void TextField::insertText(const std::string& text) {
    std::string accepted;
    size_t count = countCharacters(_text);
    for (size_t i = 0; i < text.size();) {
        size_t length = 1;
        while (i + length < text.size() && isContinuation(text[i + length])) {
            ++length;
        }
        if (_maxLength > 0 && count >= static_cast<size_t>(_maxLength)) {
            break;
        }
        accepted.append(text, i, length);
        ++count;
        i += length;
    }
    if (accepted.empty()) {
        return;
    }
    _text += accepted;
    refresh();
    report(EventType::INSERT_TEXT);
}

void TextField::deleteBackward() {
    if (_text.empty()) {
        return;
    }
    size_t cut = _text.size() - 1;
    while (cut > 0 && isContinuation(_text[cut])) {
        --cut;
    }
    _text.erase(cut);
    refresh();
    report(EventType::DELETE_BACKWARD);
}

void TextField::onKey(KeyCode code, Event* event) {
    event->stopPropagation();
    RefPtr<TextField> self(this);
    switch (code) {
    case KeyCode::KEY_BACKSPACE:
        deleteBackward();
        return;
    case KeyCode::KEY_RETURN:
    case KeyCode::KEY_KP_ENTER:
    case KeyCode::KEY_ESCAPE:
        detachWithIME();
        return;
    default:
        break;
    }
    if (const char c = characterOf(code)) {
        const std::string before = _text;
        insertText(std::string(1, c));
        const uint64_t frame = Director::getInstance()->getTotalFrames();
        if (frame != _keyTypedFrame) {
            _keyTyped.clear();
            _keyTypedFrame = frame;
        }
        _keyTyped += _text.substr(before.size());
    }
}

void TextField::onTextInput(const std::string& text) {
    RefPtr<TextField> self(this);
    std::string typed = text;
    if (!_keyTyped.empty() && _keyTypedFrame == Director::getInstance()->getTotalFrames()) {
        if (typed.starts_with(_keyTyped)) {
            // The same press, told both as a key and as text.
            typed.erase(0, _keyTyped.size());
        } else if (_text.ends_with(_keyTyped)) {
            // An input method turned the key into other text: the text is what was meant.
            _text.erase(_text.size() - _keyTyped.size());
            refresh();
        }
    }
    _keyTyped.clear();
    insertText(typed);
}

void TextField::report(EventType event) {
    if (auto listener = _listener) {
        listener(this, event);
    }
}

} // namespace engine::ui
