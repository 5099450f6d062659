/*
 * Runs the language popup: showing it resets the current selection, a language button confirms
 * that selection, and "close" writes the result and hides the popup. Every button name is then
 * passed on to the base popup.
 */
#include "idle_battle/scenes/CLanguageSelectionScene.h"

#include "app/CEnv.h"
#include "app/CGameStatus.h"
#include "idle_battle/model/PopupSceneResult.h"

CLanguageSelectionScene* CLanguageSelectionScene::create() {
    auto* popup = new CLanguageSelectionScene();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

CLanguageSelectionScene::~CLanguageSelectionScene() = default;

bool CLanguageSelectionScene::init() {
    return CBasePopupScene::init() && loadLayoutRecords(kRecordName);
}

void CLanguageSelectionScene::onEnterShowFuncIsCalled() {
    _currentSelection = _initialSelection;
}

bool CLanguageSelectionScene::isResourceExist(const std::string&) const {
    return false;
}

void CLanguageSelectionScene::procMenu(const std::string& name) {
    if (name == "close") {
        CGameStatus* status = CEnv::getInstance()->getGameStatus();
        // The result is filled in before hide, so it is complete by the time the popup goes away.
        if (status != nullptr && status->_popupSceneResult) {
            status->_popupSceneResult->sceneName = getSceneName();
            status->_popupSceneResult->command = "close";
            status->_popupResultCode = _currentSelection;
        }
        hide(false, 0.0f);
    } else if (name.find(kLanguagePrefix) != std::string::npos) {
        // Matches a name that contains the prefix anywhere. The popup stays open; only "close"
        // hides it.
        _confirmedSelection = _currentSelection;
    }
    CBasePopupScene::procMenu(name);
}

void CLanguageSelectionScene::procCallbackFromPopupScene() {
    CBaseScene::procCallbackFromPopupScene();
}
