#pragma once

#include "idle_battle/framework/CBasePopupScene.h"
#include "idle_battle/screens/CModalessPopupSupport.h"

#include <array>
#include <string>

namespace engine {
class Sprite;
class SpriteFrame;
} // namespace engine

class CGameStatus;
class GameDetails;

// The hub's settings popup: music and sound-effect switches, five-step volume controls for both, a
// Play Games save and a reconnect button, information buttons that open message boxes, and buttons
// for the picture-book tutorial, the coupon popup and an exit question. The hub makes it once,
// hidden, and opens and closes it in place.
class CSettingsScene : public CBasePopupScene, public CModalessPopupSupport {
public:
    static constexpr const char* kRecordName = "settings";
    static constexpr int kVolumeStepCount = 5;

    static CSettingsScene* create();
    ~CSettingsScene() override;

    bool init() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void menuPressBegan(CAlmightyMenu* menu, const std::string& name) override;
    void menuPressEnded(CAlmightyMenu* menu, const std::string& name) override;
    void procMenu(const std::string& name) override;
    void procCallbackFromPopupScene() override;

    void open() override;
    void close() override;
    bool isOpened() override;

    // The volume of a step on the sound manager's 0-100 scale.
    static int volumeOfStep(int step);
    // The step a stored volume falls in; a negative volume keeps current.
    static int stepOfVolume(int volume, int current);

    // Polls of the Play Games requests.
    void checkGpgSaveGame(float elapsed);
    void checkGpgLogout(float elapsed);
    void checkGpgLogin(float elapsed);
    void exitApp(float elapsed);
    void terminateApp();

    int getBgmVolumeStep() const { return _bgmVolumeStep; }
    int getEffectVolumeStep() const { return _effectVolumeStep; }

protected:
    CSettingsScene();

private:
    void initLabels();
    void setInitialPosition();
    void placeSoundRow(const std::string& prefix, float y,
                       std::array<engine::SpriteFrame*, kVolumeStepCount>& frames);
    void placeButtonRow(const std::array<const char*, 3>& names, float x, float y);
    void loadSettingDb();
    void enableGpgMenus();
    void showSwitch(const std::string& onName, const std::string& offName, bool on);
    void changeVolumeStep(bool music, int delta);
    void showInfoBox(const std::string& textKey, const std::string& titleKey);

    CGameStatus* _gameStatus = nullptr;
    GameDetails* _gameDetails = nullptr;
    CAlmightyMenu* _bgmOnMenu = nullptr;
    CAlmightyMenu* _bgmOffMenu = nullptr;
    CAlmightyMenu* _effectOnMenu = nullptr;
    CAlmightyMenu* _effectOffMenu = nullptr;
    engine::Sprite* _bgmVolumeSprite = nullptr;
    engine::Sprite* _effectVolumeSprite = nullptr;
    std::array<engine::SpriteFrame*, kVolumeStepCount> _bgmVolumeFrames{};
    std::array<engine::SpriteFrame*, kVolumeStepCount> _effectVolumeFrames{};
    int _bgmVolumeStep = 0;
    int _effectVolumeStep = 0;
    float _maxSoundLabelWidth = 0.0f;
};
