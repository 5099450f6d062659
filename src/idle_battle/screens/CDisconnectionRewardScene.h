#pragma once

#include "idle_battle/framework/CBasePopupScene.h"

#include <string>

// The popup that tells the player what the heroes earned while the game was away: five rows (gold,
// cash, shiny fragments, dark soul stones, chaos stones), each an icon, a name and an amount with
// thousands separators, and "ok". The hub hands the amounts over with setRewardData before it opens
// the popup; they stay for every popup until the next call.
class CDisconnectionRewardScene : public CBasePopupScene {
public:
    static constexpr const char* kRecordName = "disconnection_reward";
    static constexpr int kRewardRowCount = 5;

    static CDisconnectionRewardScene* create();
    ~CDisconnectionRewardScene() override;

    static void setRewardData(int gold, int cash, int shinyFragment, int darkSoulStone, int chaosStone);
    // The amount of row 0 gold, 1 cash, 2 shiny fragments, 3 dark soul stones, 4 chaos stones.
    static int getRewardAmount(int row);

    bool init() override;
    void menuPressBegan(CAlmightyMenu* menu, const std::string& name) override;
    void menuPressEnded(CAlmightyMenu* menu, const std::string& name) override;
    void procMenu(const std::string& name) override;

    void initLabels();
    void setInitialPosition();

    float getMaxRewardNameWidth() const { return _maxRewardNameWidth; }

protected:
    CDisconnectionRewardScene();

private:
    static int _gold;
    static int _cash;
    static int _shinyFragment;
    static int _darkSoulStone;
    static int _chaosStone;

    float _maxRewardNameWidth = 0.0f;
};
