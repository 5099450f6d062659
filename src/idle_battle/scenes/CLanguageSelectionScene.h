#pragma once

#include "idle_battle/framework/CBasePopupScene.h"

#include <cstdint>
#include <string>

// A popup that offers one button per language (named "lang_" and the language's code) and a "close"
// button. Closing it reports the selection to the screen that opened it through the popup result:
// this popup's scene name, the command "close" and the selection as the result code, -1 for none.
// A language button confirms the selection the popup has; which language the button names (its name
// without the prefix) is for the opening screen to apply.
class CLanguageSelectionScene : public CBasePopupScene {
public:
    static constexpr const char* kRecordName = "language_selection";
    static constexpr const char* kLanguagePrefix = "lang_";
    static constexpr int32_t kNoSelection = -1;

    static CLanguageSelectionScene* create();
    ~CLanguageSelectionScene() override;

    bool init() override;
    void procMenu(const std::string& name) override;
    void procCallbackFromPopupScene() override;
    void onEnterShowFuncIsCalled() override;

    // The popup has no resources of its own to look up by name.
    bool isResourceExist(const std::string& name) const;

    int32_t getInitialSelection() const { return _initialSelection; }
    int32_t getCurrentSelection() const { return _currentSelection; }
    int32_t getConfirmedSelection() const { return _confirmedSelection; }

protected:
    CLanguageSelectionScene() = default;

private:
    int32_t _initialSelection = kNoSelection;
    int32_t _currentSelection = kNoSelection;
    int32_t _confirmedSelection = kNoSelection;
};
