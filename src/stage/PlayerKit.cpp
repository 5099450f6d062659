/*
 * Loads the player's layout, keeps pointers to its named nodes and puts the character's own
 * picture inside it. create() runs init(), which looks up the nodes, hides the laser and the spell
 * pictures and empties "node_player"; setData() then fills that node. The spell setters switch
 * what init() found, and a node the layout lacks stays null and is skipped.
 */
#include "stage/PlayerKit.h"

#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Node.h"
#include "engine/widgets/LoadingBar.h"
#include "stage/StageAssert.h"

#include <new>
#include <string>

PlayerKit::PlayerKit() : CsbPlayer("game_object/player_kit.csb") {}

// The returned kit is autoreleased, so the caller has to add it to a parent or retain it to keep
// it. A failed init() deletes the kit and gives null.
PlayerKit* PlayerKit::create() {
    auto* kit = new (std::nothrow) PlayerKit();
    if (kit != nullptr && kit->init()) {
        kit->autorelease();
        return kit;
    }
    delete kit;
    return nullptr;
}

bool PlayerKit::init() {
    if (!CsbPlayer::init()) {
        return false;
    }
    engine::Node* root = getNode();
    _fakeRoot = root->getChildByName("fake_root");
    _nonRotationNode = root->getChildByName("node_non_rotation");
    _rotationNode = root->getChildByName("node_rotation");
    _movingDirection = root->getChildByName("moving_direction");
    _topEffectNode = root->getChildByName("node_top_effect");
    _bottomEffectNode = root->getChildByName("node_bottom_effect");
    STAGE_ASSERT(_fakeRoot != nullptr && _nonRotationNode != nullptr && _rotationNode != nullptr);
    STAGE_ASSERT(_movingDirection != nullptr && _topEffectNode != nullptr && _bottomEffectNode != nullptr);
    if (_movingDirection != nullptr) {
        _movingDirection->setVisible(false);
    }
    // "node_player" is looked up inside the rotation node, so the character turns with it.
    _playerNode = _rotationNode != nullptr ? _rotationNode->getChildByName("node_player") : nullptr;
    STAGE_ASSERT(_playerNode != nullptr);
    if (_playerNode != nullptr) {
        _playerNode->removeAllChildren();
    }
    // This has to follow the lookups above, because the effects are searched under _rotationNode
    // and the gauges under _nonRotationNode.
    for (int i = 0; i < SPELL_SLOT_COUNT; ++i) {
        findSpellNodes(i);
    }
    return true;
}

// Slot 2, for example, gets "spell_effect_2", which turns with the player, and the gauge holder
// "node_2", which does not.
void PlayerKit::findSpellNodes(int slot) {
    const std::string effectName = "spell_effect_" + std::to_string(slot);
    engine::Node* effect = _rotationNode != nullptr ? _rotationNode->getChildByName(effectName) : nullptr;
    STAGE_ASSERT(effect != nullptr);
    _spellEffects[slot] = effect;
    if (effect != nullptr) {
        effect->setVisible(false);
        // The effect loops from frame 0 even while hidden, so showing it later is just a change of
        // visibility.
        if (engine::ActionTimeline* timeline = GetTimelineOf(effect)) {
            timeline->gotoFrameAndPlay(0, true);
        }
    }
    const std::string gageName = "node_" + std::to_string(slot);
    engine::Node* gage = _nonRotationNode != nullptr ? _nonRotationNode->getChildByName(gageName) : nullptr;
    _spellGageNodes[slot] = gage;
    if (gage != nullptr) {
        gage->setVisible(false);
        _spellGages[slot] = gage->getChildByName<engine::ui::LoadingBar>("remained_time_gage");
    }
}

// Gives null when no action carries the tag or the action is no timeline; node itself must not be
// null.
engine::ActionTimeline* PlayerKit::GetTimelineOf(engine::Node* node) {
    // An embedded layout runs its own timeline as an action of its root, tagged with the root's tag.
    return dynamic_cast<engine::ActionTimeline*>(node->getActionByTag(node->getTag()));
}

// Without a path the present picture stays. With one, the old picture goes first, so a failed load
// leaves "node_player" empty and _characterCsb null.
void PlayerKit::setData(std::map<std::string, Util::Variant>* arguments) {
    if (arguments == nullptr || _playerNode == nullptr) {
        return;
    }
    const auto found = arguments->find("player_csb_path");
    if (found == arguments->end()) {
        return;
    }
    _playerNode->removeAllChildren();
    _characterCsb = CsbPlayer::create(found->second.GetString());
    STAGE_ASSERT(_characterCsb != nullptr);
    if (_characterCsb != nullptr) {
        _playerNode->addChild(_characterCsb);
    }
}

void PlayerKit::setSpellEffectVisible(int slot, bool visible) {
    STAGE_ASSERT(slot >= 0 && slot < SPELL_SLOT_COUNT);
    if (slot >= 0 && slot < SPELL_SLOT_COUNT && _spellEffects[slot] != nullptr) {
        _spellEffects[slot]->setVisible(visible);
    }
}

void PlayerKit::setSpellGageVisible(int slot, bool visible) {
    STAGE_ASSERT(slot >= 0 && slot < SPELL_SLOT_COUNT);
    if (slot >= 0 && slot < SPELL_SLOT_COUNT && _spellGageNodes[slot] != nullptr) {
        _spellGageNodes[slot]->setVisible(visible);
    }
}

void PlayerKit::setSpellGagePercentage(int slot, float percent) {
    STAGE_ASSERT(slot >= 0 && slot < SPELL_SLOT_COUNT);
    if (slot >= 0 && slot < SPELL_SLOT_COUNT && _spellGages[slot] != nullptr) {
        _spellGages[slot]->setPercent(percent);
    }
}
