#pragma once

#include "engine/widgets/TextField.h"

#include <string>

namespace engine::ui {

class EditBox;

// What an edit box tells its owner. Every operation is optional.
class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox* box) {}
    virtual void editBoxEditingDidEnd(EditBox* box) {}
    virtual void editBoxTextChanged(EditBox* box, const std::string& text) {}
    // Editing has ended and the text stands: by the return key or by the focus moving elsewhere.
    virtual void editBoxReturn(EditBox* box) = 0;
};

// EditBox is a text field of a given size over a background picture, reporting to a delegate. Its text
// is kept apart from what it shows, so a password box never shows the letters typed.
class EditBox : public TextField {
public:
    enum class InputMode {
        ANY = 0,
        EMAIL_ADDRESS = 1,
        NUMERIC = 2,
        PHONE_NUMBER = 3,
        URL = 4,
        DECIMAL = 5,
        SINGLE_LINE = 6
    };
    enum class InputFlag {
        PASSWORD = 0,
        SENSITIVE = 1,
        INITIAL_CAPS_WORD = 2,
        INITIAL_CAPS_SENTENCE = 3,
        INITIAL_CAPS_ALL_CHARACTERS = 4,
        LOWERCASE_ALL_CHARACTERS = 5,
    };
    enum class KeyboardReturnType { DEFAULT = 0, DONE = 1, SEND = 2, SEARCH = 3, GO = 4, NEXT = 5 };

    // The background (null for none) is stretched over the box.
    static EditBox* create(const Size& size, Node* background = nullptr);

    void setText(const std::string& text) { setString(text); }
    const std::string& getText() const { return getString(); }
    void setPlaceholderFontName(const std::string& font) { setFontName(font); }
    void setPlaceholderFontSize(float size) { setFontSize(size); }
    void setPlaceholderFontColor(const Color3B& color) { setPlaceHolderColor(color); }
    void setFontColor(const Color3B& color) { setTextColor(color); }
    void setTextHorizontalAlignment(TextHAlignment alignment);
    // The password flag masks the text; the others only describe it on a desktop keyboard.
    void setInputFlag(InputFlag flag);
    InputFlag getInputFlag() const { return _flag; }
    void setInputMode(InputMode mode) { _mode = mode; }
    InputMode getInputMode() const { return _mode; }
    void setReturnType(KeyboardReturnType type) { _returnType = type; }
    KeyboardReturnType getReturnType() const { return _returnType; }
    void setDelegate(EditBoxDelegate* delegate) { _delegate = delegate; }
    EditBoxDelegate* getDelegate() const { return _delegate; }
    Node* getBackground() const { return _background; }

protected:
    EditBox() = default;
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;
    void onSizeChanged() override;
    void report(EventType event) override;

private:
    Node* _background = nullptr;
    EditBoxDelegate* _delegate = nullptr;
    InputFlag _flag = InputFlag::INITIAL_CAPS_ALL_CHARACTERS;
    InputMode _mode = InputMode::SINGLE_LINE;
    KeyboardReturnType _returnType = KeyboardReturnType::DEFAULT;
};

} // namespace engine::ui
