#pragma once

#include "idle_battle/framework/CBasePopupScene.h"

#include <string>

namespace engine {
class Label;
}

// The question and notice popup of the idle-battle screens: a title, a text and one or two buttons
// ("ok"; "ok" and "cancel"; "yes" and "no") on a background that grows with the text. The asking
// screen sets the texts first, then opens it as "message_box" with the suffix "ok", "ok_cancel" or
// "yes_no", which picks the buttons. A press writes the answer into the popup result (codes 0 ok,
// 1 yes, 2 cancel, 3 no) and calls the asking screen back at once.
class CMessageBoxScene : public CBasePopupScene {
public:
    enum enAnswer { ANSWER_OK = 0, ANSWER_YES = 1, ANSWER_CANCEL = 2, ANSWER_NO = 3 };

    static CMessageBoxScene* create();
    ~CMessageBoxScene() override;

    bool init() override;
    void procMenu(const std::string& name) override;
    void menuPressBegan(CAlmightyMenu* menu, const std::string& name) override;
    void menuPressEnded(CAlmightyMenu* menu, const std::string& name) override;

    // The texts of the next box; emptied once a box has been laid out.
    static void setText(const std::string& text, const std::string& title);
    static const std::string& getText() { return _text; }
    static const std::string& getTitle() { return _title; }

    void setAutoResize(int buttonCount);
    void setLabels();
    void setInitialPositions();
    void setAlignment(int horizontalAlignment);
    void setAllMenuEnabled(bool enabled);
    void hideBackgroundLayer();

private:
    CMessageBoxScene() = default;
    static void giveShadow(engine::Label* label);

    static std::string _text;
    static std::string _title;

    bool _isResized = false;
};
