/*
 * Keeps the state of a running stage in one class and declares the steps that build, run and end
 * it. The rule, the units, the controls and the bars are held in shared pointers, some of which
 * getters copy out for other code, while engine nodes are plain pointers that start as null. The
 * pause and spell-setting popups work beside this layer: each clears the _isPaused flag of the
 * game status once its closing animation has ended. The spell-setting popup also works on a
 * SpellControl that it does not own.
 */
#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"
#include "engine/input/EventKeyboard.h"
#include "progress/LayerBaseGpgService.h"
#include "stage/StageTypes.h"

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
// Forward declarations are enough here because these types appear only behind pointers, shared
// pointers and references. Code that calls into one of them has to include its header.
class Event;
class Node;
class TMXTiledMap;
class Touch;
} // namespace engine

namespace ActionGame {
class NotifyCommonMessage;
}

class CFixedPortal;
class CsbPlayer;
class EnemyKit;
class InGameMinimap;
class CGameStatus;
class CPlayerUnit;
class CSpriteAnimation;
class CUnitBase;
class DataDungeon;
class GameRuleBase;
class InGameInfo;
class InGameObjectInfo;
class JoystickController;
class PlayerKit;
class SpellControl;
class StatusBar;
class UiCommonInGameMessage;
class VisualTouch;
struct TmxInfo;

// The main layer of the in-game scene and the owner of one stage. It turns the stage chosen on the
// ready popup into a playable scene (map, units, player, HUD), runs it frame by frame (enemies, clock,
// score, tiles under the player, contacts, camera), takes the touches and keys, answers the scene and
// tutorial messages, and ends the stage in a clear or a defeat by handing its rule to the result popup.
class LayerInGame : public LayerBaseGpgService {
public:
    // A banner waiting to be shown.
    struct MessageData {
        // A default-made entry carries IN_GAME_MESSAGE_NONE and an empty text, so it can be told
        // from a real banner by its type.
        InGameUiCommonMessageType type = IN_GAME_MESSAGE_NONE;
        std::string text;
    };

    using UnitTable = std::multimap<enObjectType, std::shared_ptr<CUnitBase>>;

    // The constructor is protected, so outside code gets its layer from here.
    static LayerInGame* create();

    ~LayerInGame() override;

    // Set-up.
    void SetupLayoutScene() override;
    void OnEnter() override;
    void loadStageMap(const std::string& path);
    void setZoom(float zoom);
    void updateTilemap();
    void setIngameItems();
    void updateSpellSettingButton();
    void createAllObjects();
    // The record is passed as a shared pointer by value, so it stays alive for the whole call even
    // if its other holders let go of it meanwhile.
    void createObject(std::shared_ptr<InGameObjectInfo> record);
    void createPlayer(const engine::Vec2& position);
    void startGame(enCharacterName character);
    void gameIsReady(float);

    // The frame loop.
    void update(float dt) override;
    void procSchedulingObjects(float dt);
    std::shared_ptr<InGameObjectInfo> findCollidedObject();
    // The first parameter is a non-const reference, so the call can overwrite the caller's
    // variable. Keep a copy if the old value is still needed afterwards.
    void setObjectType(enObjectType& current, enObjectType candidate);
    void checkSpellUse();
    void procCollision(std::shared_ptr<InGameObjectInfo> object);
    void procTimeOver();
    void gotItemExtraScore();
    void gotItemSpellPoint();
    void gotItemExtraTime();
    // The text is taken by value, so a waiting banner never depends on the lifetime of the
    // caller's string.
    void addReservedCommonMessage(InGameUiCommonMessageType type, std::string text);
    void stopObjectActions();

    // The end of the stage.
    void procGameOver();
    void onPlayerDeathActionEnded(float);
    void showGameOverLayer(float);
    void procGameClear();
    void onGameClearActionEnded(float);
    void showGameClearLayer(float);

    // Input, buttons and messages.
    void onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
    void onTouchesCancelled(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
    void onKeyPressed(engine::EventKeyboard::KeyCode code, engine::Event* event) override;
    void onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event) override;
    bool OnBtnClick(engine::Ref* sender, const std::string& callbackName,
                    const engine::Value& value) override;
    // LayerPause answers the back key only while _isPaused is true, and it clears the flag itself
    // when its closing animation ends.
    void onButtonPause();
    // LayerSpellSettingPopup looks for its SpellControl in the arguments under "spell_control_ptr"
    // and accepts it only as a void pointer.
    void onButtonSpellSetting();
    void onButtonReplayVideo();
    void pauseUnitActions();
    void resumeUnitActions();
    void OnResume() override;
    bool HandleMessage(std::shared_ptr<Messaging::Message> message) override;
    bool processTriggerByButton(int unitId, const std::string& triggerKey, const engine::Rect& area);

    // For the tutorial engine and the units.
    std::shared_ptr<JoystickController> getJoystickController() const { return _joystick; }
    // Like the getters around it, this returns a copy of the shared pointer: a caller that stores
    // it keeps the object alive, even beyond this layer. The result is empty as long as the member
    // has not been set.
    std::shared_ptr<SpellControl> getSpellControl() const { return _spellControl; }
    std::shared_ptr<StatusBar> getStatusBar() const { return _statusBar; }
    std::shared_ptr<GameRuleBase> getGameRule() const { return _gameRule; }
    std::shared_ptr<CPlayerUnit> getPlayerUnit() const { return _playerUnit; }
    void resetCharacterMovement();
    void setTopUiVisible(bool visible);
    void setPauseButtonVisible(bool visible);
    void setReplayVideoButtonVisible(bool visible);
    void setOpacityZeroToAllCheckPoints();
    void updateRemainedSpellTimeGage(int slot, float percent);

protected:
    LayerInGame();

private:
    static float clampToBounds(float value, float lowest, float highest);
    static bool isEnemy(enObjectType type);

    // Set-up.
    void enableKeypad();
    std::shared_ptr<DataDungeon> findDungeonRow();
    void createRule();
    void createControls();
    void checkInGameTutorials();
    InGameMinimap* minimap() const;
    std::shared_ptr<CUnitBase> createUnit(const std::shared_ptr<InGameObjectInfo>& record, CsbPlayer* main,
                                          CsbPlayer* second, EnemyKit* kit);
    std::shared_ptr<CUnitBase> createPortal(const std::shared_ptr<InGameObjectInfo>& record, CsbPlayer* main,
                                            CsbPlayer* second);

    // The frame loop and the end.
    void updateBanner(float dt);
    // No field keeps a tile type, so the earlier one comes in as the argument and the caller has
    // to hold on to the result.
    enTileType updatePlayerTile(enTileType previous);
    void gotItem(int kind);
    void procHit();
    void showResultPopup(const std::string& name);

    // Input and messages.
    bool isSpellActive(enSpellName spell) const;
    // Whether the freeze spell of the current character is active.
    bool isFreezeActive() const;
    bool isCheatConsoleVisible() const;
    void steerPlayer();
    void aimPlayer(const engine::Vec2& unit);
    void stopPlayer();
    void releaseJoystickTouch();
    void jumpToClearPoint();
    // Takes the concrete message type, so the message's id has to be checked before the cast that
    // leads here.
    bool handleCommonMessage(const ActionGame::NotifyCommonMessage& message);
    bool handleTutorialMessage(const std::shared_ptr<Messaging::Message>& message);
    void skillLevelChanged(UpgradeName name);
    void portalActionEnded(int resType);
    void moveSpecialPortalsTo(const engine::Vec2& destination);
    void setCharacterPosFromNeutralObject(std::shared_ptr<Messaging::Message> message);

    // The plain node pointers start as null and release nothing when the layer is destroyed. Code
    // that may run before they are set has to test them.
    engine::Node* _tileMapNode = nullptr;
    engine::Node* _spellSettingsNode = nullptr;
    engine::Node* _replayVideoNode = nullptr;

    std::shared_ptr<InGameInfo> _inGameInfo;
    std::shared_ptr<DataDungeon> _dataDungeon;
    std::shared_ptr<GameRuleBase> _gameRule;
    engine::TMXTiledMap* _tiledMap = nullptr;
    std::shared_ptr<TmxInfo> _tmxInfo;

    std::shared_ptr<CPlayerUnit> _playerUnit;
    PlayerKit* _playerKit = nullptr;
    engine::Node* _playerFakeRoot = nullptr;
    // Several units can share one type, so use equal_range to reach all of them: with three units
    // under one key, find gives just one. Units with equal keys keep their order of insertion.
    UnitTable _units;
    // A unit held both here and in _units lives until both have dropped it. Appending to this
    // vector while looping over it can invalidate the loop's iterators, whereas inserting into
    // _units leaves its iterators valid.
    std::vector<std::shared_ptr<CUnitBase>> _scheduledUnits;
    std::shared_ptr<CFixedPortal> _spellPortal;
    std::shared_ptr<CFixedPortal> _tutorialPortal;
    engine::Vec2 _startPosition;
    bool _isPlayerCreated = false;

    engine::Vec2 _screenCentre;
    engine::Vec2 _minTileMapPosition;
    engine::Vec2 _maxTileMapPosition;

    std::shared_ptr<JoystickController> _joystick;
    // The spell-setting popup keeps a plain pointer to this object, so it must stay alive for as
    // long as that popup can use it.
    std::shared_ptr<SpellControl> _spellControl;
    std::shared_ptr<StatusBar> _statusBar;
    std::shared_ptr<VisualTouch> _visualTouch;
    std::shared_ptr<UiCommonInGameMessage> _banner;
    // A deque takes entries at one end and gives them up at the other cheaply, which suits showing
    // banners in the order they were reserved.
    std::deque<MessageData> _reservedMessages;

    std::shared_ptr<CSpriteAnimation> _clearEffect;
    std::shared_ptr<CSpriteAnimation> _deathEffect;

    // The popups fetch the status through CEnv and reset _isPaused there, so the flag can change
    // without a call on this layer.
    CGameStatus* _gameStatus = nullptr;
};
