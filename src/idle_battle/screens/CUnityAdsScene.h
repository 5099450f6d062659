#pragma once

#include "idle_battle/framework/CBasePopupScene.h"

#include <atomic>
#include <string>
#include <thread>
#include <vector>

class CGameStatus;
class GameDetails;
struct CommonDb;

// The hub's popup that offers an ad skill (a temporary boost) for watching a rewarded video. Two reward
// panels stand side by side, each with its title, a currency icon with the first reward and the
// offered skill's picture, name and description. The offer is drawn when the popup is built, among the
// skills not running (or the one closest to running out), and the opening counts toward the repeat
// quest. "close" plays the reward animation of the right panel and then reports "close" to the hub;
// no video is shown and nothing is granted. A network check can run on one worker thread; the popup
// joins it before it reads its answer and before it goes.
class CUnityAdsScene : public CBasePopupScene {
public:
    static constexpr const char* kRecordName = "unity_ads";
    // The offer before one is drawn, and the one of a popup whose skills all run for ever.
    static constexpr int kNoAdsSkill = 8;
    static constexpr int kAllSkillsRunning = 4;

    static CUnityAdsScene* create();
    ~CUnityAdsScene() override;

    bool init() override;
    void procMenu(const std::string& name) override;
    void procCallbackFromPopupScene() override;

    // The skills to offer: those whose time has run out, in order; else the one with the least time
    // left (the first of equals), or kAllSkillsRunning when every time is at least the endless mark.
    static std::vector<int> offerCandidates(const std::vector<float>& remainedTimes);

    void initLabels();
    void setInitialPosition();
    void checkNetworkConnection();
    void waitNetworkThread(float dt);
    void networkCheckingThread();
    void showRewardsAndClose(bool left);
    // Deliberately empty: no video is shown, so there is no state to poll and nothing to grant.
    void checkUnityAdsState(float) {}
    void provideRewards() {}

    int getOfferedAdsSkill() const { return _offeredAdsSkill; }
    bool isRewardInCash() const { return _isRewardInCash; }
    bool isConnected() const { return _isConnected; }

protected:
    CUnityAdsScene();

private:
    void placeSide(const std::string& side);
    void fillSkillTexts(const std::string& side);
    void joinNetworkThread();

    GameDetails* _gameDetails = nullptr;
    CGameStatus* _gameStatus = nullptr;
    CommonDb* _commonDb = nullptr;
    int _offeredAdsSkill = kNoAdsSkill;
    bool _isRewardInCash = false;
    std::thread _checkThread;
    bool _isConnected = false;
    // Set by the worker once its answer is in _isConnected.
    std::atomic<bool> _checkDone{false};
};
