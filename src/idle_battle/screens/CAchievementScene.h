#pragma once

#include "idle_battle/constants/AchievementType.h"
#include "idle_battle/framework/CBasePopupScene.h"
#include "idle_battle/model/BigInteger.h"
#include "idle_battle/screens/CModalessPopupSupport.h"

#include <array>
#include <string>

// The hub's achievement list: a scrolling list of rows under a title, a close button and a button
// for the leaderboard. The hub makes it once, hidden, and opens and closes it in place. The
// achievements carry no data yet, so the list shows its rows as laid out and the data operations are
// deliberately empty; "close" reports to the hub, which closes the popup.
class CAchievementScene : public CBasePopupScene, public CModalessPopupSupport {
public:
    static constexpr const char* kRecordName = "achievement";
    static constexpr int kRecordCount = 9;

    // What the popup keeps of one achievement; set-up raises both flags and nothing reads them yet.
    struct AchievementRecord {
        bool first = false;
        bool second = false;
    };

    static CAchievementScene* create();
    ~CAchievementScene() override;

    bool init() override;
    void procMenu(const std::string& name) override;
    void menuPressBegan(CAlmightyMenu* menu, const std::string& name) override;
    void menuPressEnded(CAlmightyMenu* menu, const std::string& name) override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;

    void open() override;
    void close() override;
    bool isOpened() override;

    // Polls the outcome of a leaderboard request; nothing schedules it yet.
    void checkGpgLeaderBoardStatus(float elapsed);

    // The achievements carry no data yet: deliberately empty.
    void initAchievementUI() {}
    void initAchievementData() {}
    void updateAll(bool animate);
    using CBasePopupScene::update;
    void update(enAchievementType type, bool animate);
    void increaseData(enAchievementType type, int amount, bool animate);
    void setData(enAchievementType type, int value, bool animate);
    void setData(enAchievementType type, const BigInteger::Miniature& value, bool animate);
    void setData(enAchievementType type, const BigInteger& value, bool animate);
    void checkRewardOn(enAchievementType type);
    void checkShowAlarmIcon() {}
    void checkAndSubmitLeaderboardScore() {}
    int calculateTotalScore() const { return 0; }
    int getTotalAccomplishedCount() const { return 0; }

    const std::array<AchievementRecord, kRecordCount>& getRecords() const { return _records; }

protected:
    CAchievementScene();

private:
    void initLabels();
    void setInitialPosition();

    std::array<AchievementRecord, kRecordCount> _records{};
};
