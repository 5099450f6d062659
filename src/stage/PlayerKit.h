#pragma once

#include "framework/util/Variant.h"
#include "ui/CsbPlayer.h"

#include <map>
#include <string>

namespace engine {
class ActionTimeline;
class Node;
namespace ui {
class LoadingBar;
}
} // namespace engine

// The picture of the player: a layout around the character's own picture with the direction laser,
// the effect layers, and an effect and a time gauge per spell slot. Its "fake_root" is the node the
// player unit moves; "node_rotation" turns to the facing.
class PlayerKit : public CsbPlayer {
public:
    static constexpr int SPELL_SLOT_COUNT = 4;

    static PlayerKit* create();

    bool init() override;
    // Puts a new picture of the argument "player_csb_path" into "node_player".
    void setData(std::map<std::string, Util::Variant>* arguments);
    void setSpellEffectVisible(int slot, bool visible);
    void setSpellGageVisible(int slot, bool visible);
    void setSpellGagePercentage(int slot, float percent);

    engine::Node* getFakeRoot() const { return _fakeRoot; }
    engine::Node* getNonRotationNode() const { return _nonRotationNode; }
    engine::Node* getRotationNode() const { return _rotationNode; }
    engine::Node* getMovingDirection() const { return _movingDirection; }
    engine::Node* getPlayerNode() const { return _playerNode; }
    CsbPlayer* getCharacterCsb() const { return _characterCsb; }
    engine::Node* getTopEffectNode() const { return _topEffectNode; }
    engine::Node* getBottomEffectNode() const { return _bottomEffectNode; }

protected:
    PlayerKit();

private:
    void findSpellNodes(int slot);
    static engine::ActionTimeline* GetTimelineOf(engine::Node* node);

    engine::Node* _fakeRoot = nullptr;
    engine::Node* _nonRotationNode = nullptr;
    engine::Node* _rotationNode = nullptr;
    engine::Node* _movingDirection = nullptr;
    engine::Node* _playerNode = nullptr;
    CsbPlayer* _characterCsb = nullptr;
    engine::Node* _topEffectNode = nullptr;
    engine::Node* _bottomEffectNode = nullptr;
    engine::Node* _spellEffects[SPELL_SLOT_COUNT] = {};
    engine::Node* _spellGageNodes[SPELL_SLOT_COUNT] = {};
    engine::ui::LoadingBar* _spellGages[SPELL_SLOT_COUNT] = {};
};
