#pragma once

#include "engine/base/Vec2.h"
#include "idle_battle/framework/CBasePopupScene.h"
#include "idle_battle/model/GameDetails.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Node;
} // namespace engine

class CCharacter;
class CsbPlayer;
class CSpriteAnimation;

// The battle layer of the idle-battle hub that shows the five shooting characters, their bullets,
// their attack bars and the floating damage numbers, and turns the player's taps into tap effects and
// shorter attack delays. The battle state it creates (bullet counts, damage labels and their actions,
// the character records) lives in the game details, where the hub and the characters find it.
class CCharacterScene : public CBasePopupScene {
public:
    static constexpr const char* kRecordName = "character";
    static constexpr int kTapRandomCount = 100;
    static constexpr int kTapsPerTouchEvent = 3;
    static constexpr float kCellSize = 128.0f;
    // Screen units a damage number rises per second.
    static constexpr float kDamageRiseSpeed = 100.0f;

    static CCharacterScene* create();
    ~CCharacterScene() override;

    void update(float dt) override;
    bool init() override;
    void onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event) override;

    void createTapVector();
    // The hub calls it when the game mode changed.
    void gameModeIsChanged();
    // Creates the five characters around center, once.
    void createCharacters(const engine::Vec2& center);
    void createBullets();
    void createDamageLabels();
    void createDamageLabelActions();
    void addCharacterWidget(CCharacter* character);
    // Taps are the player's only; nothing taps by itself.
    void autoTap(float) {}
    CCharacter* getCharacter(enCharacterType type) const;
    void showTargetingAction(engine::Node* node);

    int getTapEffectIndex() const { return _tapEffectIndex; }
    int getTapEffectCount() const { return _tapEffectCount; }
    int getTapRandomIndex() const { return _tapRandomIndex; }
    const std::array<int, kTapRandomCount>& getTapRandomSequence() const { return _tapRandomSequence; }
    const std::vector<std::string>* getTapAnimationRow() const { return _tapAnimationRow; }
    float getTargetTimeLeft() const { return _targetTimeLeft; }
    int getCharacterCount() const { return static_cast<int>(_characters.size()); }

protected:
    CCharacterScene();

private:
    void collectDamageLabels(const char* boldKey, const char* colourKey, const char* labelFormat,
                             std::vector<engine::Label*>& labels, int32_t& count, int32_t& next);
    void showTapEffect(const engine::Vec2& location);
    void forgetGameDetails();

    GameDetails* _gameDetails = nullptr;
    std::vector<CCharacter*> _characters;
    std::vector<CsbPlayer*> _tapEffects;
    int _tapEffectIndex = 0;
    int _tapEffectCount = 0;
    const std::vector<std::string>* _tapAnimationRow = nullptr;
    std::array<std::vector<std::string>, 2> _tapAnimationNames;
    std::array<int, kTapRandomCount> _tapRandomSequence{};
    int _tapRandomIndex = 0;
    int _tapRandomCount = 0;
    CSpriteAnimation* _targetAnimation = nullptr;
    engine::Node* _targetNode = nullptr;
    float _targetTimeLeft = 0.0f;
    // The records this layer added to the game details, taken out again when it goes.
    std::vector<CharacterDetail*> _characterDetails;
};
