#pragma once

#include "engine/base/Color3B.h"
#include "idle_battle/framework/CBasePopupScene.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Action;
class LayerColor;
class Sprite;
class SpriteFrame;
} // namespace engine

// The centre texts, 0-11; the picture of each is the frame "text_" and its name.
enum enTextType : int {
    TEXT_TYPE_AWSOME = 0,
    TEXT_TYPE_BOOHOO = 1,
    TEXT_TYPE_CHEERUP = 2,
    TEXT_TYPE_COOL = 3,
    TEXT_TYPE_GOOD = 4,
    TEXT_TYPE_GREAT = 5,
    TEXT_TYPE_OHMYGOD = 6,
    TEXT_TYPE_OOPS = 7,
    TEXT_TYPE_PERFECT = 8,
    TEXT_TYPE_BOSS = 9,
    TEXT_TYPE_CLEAR = 10,
    TEXT_TYPE_DEFEAT = 11,
    TEXT_TYPE_COUNT = 12,
    TEXT_TYPE_NONE = -1,
};

// The battle layer of the idle-battle hub that flashes a big word across the middle of the screen:
// praise after a stage clear, commiseration after a defeat, and the chaos-mode announcements, each with
// its own animation, an optional coloured flash of a full-screen layer and a sound. One text shows at a
// time, and a text of a lower type never interrupts a higher one. It takes no touches.
class CTextPopupScene : public CBasePopupScene {
public:
    static constexpr const char* kRecordName = "text_popup";

    enum ActionState { ACTION_IDLE = 0, ACTION_RUNNING = 1, ACTION_PAUSED = 2 };

    struct TextAniInfo {
        engine::SpriteFrame* frame = nullptr;
        // Retained; null when the type has no flash.
        engine::Action* layerAction = nullptr;
        engine::Action* textAction = nullptr;
    };

    static const std::array<std::string, TEXT_TYPE_COUNT>& textNames();

    static CTextPopupScene* create();
    ~CTextPopupScene() override;

    bool init() override;

    void initTextMap();
    void createAction(enTextType type, TextAniInfo* info);
    void showTextAction(enTextType type);
    void showStageClearText();
    void showStageDefeatText();
    void stopAction();
    void pauseAction();
    void resumeAction();
    void textActionIsCompleted();
    void layerActionIsCompleted();
    void changeTextAndScale(engine::SpriteFrame* frame, float scale);
    void setLayerColorAndOpacity(const engine::Color3B& colour, uint8_t opacity);
    // Chooses the type's sound and answers its path (empty for none); playing it is left out.
    std::string playSoundEffect(enTextType type);

    int getShowingTextType() const { return _showingTextType; }
    int getTextActionState() const { return _textActionState; }
    int getLayerActionState() const { return _layerActionState; }
    const std::vector<std::string>& getClearSounds() const { return _clearSounds; }
    const std::vector<std::string>& getDefeatSounds() const { return _defeatSounds; }

protected:
    CTextPopupScene();

private:
    engine::Action* makeSlideAction(enTextType type, engine::SpriteFrame* frame);
    engine::Action* makeBossAction(engine::SpriteFrame* frame);
    engine::Action* makeFlashAction(const engine::Color3B& colour,
                                    const std::vector<std::pair<float, uint8_t>>& fades);
    void collectSounds(const char* format, std::vector<std::string>& sounds, int& count);

    std::map<int, std::unique_ptr<TextAniInfo>> _textAniInfos;
    engine::Sprite* _textSprite = nullptr;
    engine::LayerColor* _backgroundLayer = nullptr;
    int _textActionState = ACTION_IDLE;
    int _layerActionState = ACTION_IDLE;
    int _showingTextType = TEXT_TYPE_NONE;
    int _clearSoundCount = 0;
    int _defeatSoundCount = 0;
    std::vector<std::string> _clearSounds;
    std::vector<std::string> _defeatSounds;
};
