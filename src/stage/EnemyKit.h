#pragma once

#include "ui/CsbPlayer.h"

namespace engine {
class Node;
}

// The frame of a weapon enemy: a layout around the turret's picture that adds the foothold layers
// below and above it, so that the whole turret scales and turns as one. Its "fake_root" is the node the
// turret moves.
class EnemyKit : public CsbPlayer {
public:
    static EnemyKit* create();

    bool init() override;
    // Puts the turret's picture alone into "node_player".
    void setEnemyCsb(CsbPlayer* picture);
    // Scales "node_for_scale", "node_bottom" and "node_top", not the kit itself.
    using CsbPlayer::setScale;
    void setScale(float scale) override;

    engine::Node* getFakeRoot() const { return _fakeRoot; }
    engine::Node* getBottomNode() const { return _bottomNode; }
    engine::Node* getTopNode() const { return _topNode; }

protected:
    EnemyKit();

private:
    engine::Node* _scaleNode = nullptr;
    engine::Node* _fakeRoot = nullptr;
    engine::Node* _playerNode = nullptr;
    engine::Node* _bottomNode = nullptr;
    engine::Node* _topNode = nullptr;
};
