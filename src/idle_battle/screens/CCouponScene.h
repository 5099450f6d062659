#pragma once

#include "idle_battle/screens/KeyboardNotificationLayer.h"

#include <array>
#include <string>

namespace engine::ui {
class TextField;
}

class CGameStatus;
class GameDetails;
struct CommonDb;

// The coupon popup of the settings: a panel with a one-line entry of at most 12 characters, an
// "input_completion" button, a description and "close". A tap on the entry opens the keyboard, a tap
// elsewhere closes it. Codes are not redeemed yet: the entered text goes to no operation.
class CCouponScene : public KeyboardNotificationLayer {
public:
    static constexpr const char* kRecordName = "coupon";
    static constexpr int kMaxCodeLength = 12;
    static constexpr int kCodeFontSize = 36;
    static constexpr const char* kCodeFieldName = "coupon_code";

    static CCouponScene* create();
    ~CCouponScene() override;

    void onEnter() override;
    void onExit() override;
    bool init() override;
    void menuPressBegan(CAlmightyMenu* menu, const std::string& name) override;
    void menuPressEnded(CAlmightyMenu* menu, const std::string& name) override;
    void procMenu(const std::string& name) override;
    void procCallbackFromPopupScene() override;
    void onClickTrackNode(bool inside) override;

    // The entry's notifications; true refuses what is asked.
    bool onTextFieldAttachWithIME(engine::ui::TextField* sender);
    bool onTextFieldDetachWithIME(engine::ui::TextField* sender);
    bool onTextFieldInsertText(engine::ui::TextField* sender, const std::string& text);
    bool onTextFieldDeleteBackward(engine::ui::TextField* sender, const std::string& deleted);
    bool onDraw(engine::ui::TextField* sender);

    void initLabels();
    void setInitialPosition();

    // Deliberately empty: how a code is checked and what it gives are not settled.
    void confirmCouponCode() {}
    void giveReward(int) {}
    void setCouponUsed(int) {}
    void createBestDefenseItem() {}
    int checkUserStatus(int) { return 0; }

    engine::ui::TextField* getTextField() const { return _textField; }
    // The first kMaxCodeLength characters of a code, never cutting one in two.
    static std::string cutCode(const std::string& code, int maxCharacters);

protected:
    CCouponScene();

private:
    void createTextField();

    GameDetails* _gameDetails = nullptr;
    CGameStatus* _gameStatus = nullptr;
    CommonDb* _commonDb = nullptr;
    engine::ui::TextField* _textField = nullptr;
    int _maxCodeLength = kMaxCodeLength;
};
