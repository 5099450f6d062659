#pragma once

#include "engine/input/EventKeyboard.h"
#include "engine/input/EventListenerCustom.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/widgets/TextStyle.h"
#include "engine/widgets/Widget.h"

#include <functional>
#include <string>

namespace engine::ui {

// TextField is a one-line text box. A tap gives it the focus; while it has the focus it takes every key
// before any other listener and keeps them to itself: characters are typed in (up to the maximum
// length, counted in characters), backspace deletes the last one, and return, escape or a touch
// elsewhere ends the editing. A password box shows one mask character for each character typed. The
// placeholder shows while the text is empty. Typed text comes from the window's text events (Hangul
// and every other script) as well as from the keys; a key whose character the window also sends as
// text in the same frame is typed once.
class TextField : public Widget {
public:
    enum class EventType { ATTACH_WITH_IME = 0, DETACH_WITH_IME = 1, INSERT_TEXT = 2, DELETE_BACKWARD = 3 };
    using ccTextFieldCallback = std::function<void(Ref*, EventType)>;
    static constexpr Color3B kPlaceHolderColor = Color3B(160, 160, 160);
    // Keys reach a focused box before every listener of the game.
    static constexpr int kKeyPriority = -1000;

    static TextField* create();
    static TextField* create(const std::string& placeholder, const std::string& font, float fontSize);
    ~TextField() override;

    void setString(const std::string& text);
    const std::string& getString() const { return _text; }
    void setPlaceHolder(const std::string& text);
    const std::string& getPlaceHolder() const { return _placeholder; }
    void setPlaceHolderColor(const Color3B& color);
    const Color3B& getPlaceHolderColor() const { return _placeholderColor; }
    void setTextColor(const Color3B& color);
    const Color3B& getTextColor() const { return _textColor; }
    void setTextStyle(const TextStyle& style);
    const TextStyle& getTextStyle() const { return _style; }
    void setFontName(const std::string& font);
    void setFontSize(float size);
    // 0 for no limit.
    void setMaxLength(int length) { _maxLength = std::max(0, length); }
    int getMaxLength() const { return _maxLength; }
    void setPasswordEnabled(bool enabled);
    bool isPasswordEnabled() const { return _password; }
    void setPasswordStyleText(const std::string& mask);
    // What the box shows: the text, its mask, or the placeholder.
    std::string getShownText() const;

    // Gives the box the focus, or takes it away.
    void attachWithIME();
    void detachWithIME();
    bool isAttached() const { return _attached; }
    // Types text as if from the keyboard, for paste and tests.
    void insertText(const std::string& text);
    void deleteBackward();

    void addEventListener(ccTextFieldCallback callback) { _listener = std::move(callback); }

protected:
    TextField() = default;
    bool init() override;
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;
    void releaseUpEvent() override;
    virtual void report(EventType event);

private:
    void onKey(EventKeyboard::KeyCode code, Event* event);
    void onTextInput(const std::string& text);
    void refresh();

    std::string _text;
    std::string _placeholder;
    std::string _mask = "*";
    TextStyle _style;
    Color3B _textColor = Color3B::WHITE;
    Color3B _placeholderColor = kPlaceHolderColor;
    Node* _label = nullptr;
    RefPtr<EventListenerKeyboard> _keys;
    RefPtr<EventListenerCustom> _textInput;
    RefPtr<EventListenerTouchOneByOne> _outside;
    // What the keys typed in the frame of that number; the window's text event for the same press
    // follows within the frame.
    std::string _keyTyped;
    uint64_t _keyTypedFrame = 0;
    ccTextFieldCallback _listener;
    int _maxLength = 0;
    bool _password = false;
    bool _attached = false;
};

} // namespace engine::ui
