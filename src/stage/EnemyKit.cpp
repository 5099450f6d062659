/*
 * Loads the kit's layout, looks up its named nodes and lets a turret's picture be placed and
 * scaled inside it. create() is the way in, since the constructor is protected and the nodes are
 * null until init() has run.
 */
#include "stage/EnemyKit.h"

#include "engine/scene/Node.h"
#include "stage/StageAssert.h"

#include <new>

EnemyKit::EnemyKit() : CsbPlayer("game_object/enemy_kit.csb") {}

EnemyKit* EnemyKit::create() {
    auto* kit = new (std::nothrow) EnemyKit();
    if (kit != nullptr && kit->init()) {
        // The caller has to attach or retain the kit, because autorelease gives up the reference
        // held here.
        kit->autorelease();
        return kit;
    }
    delete kit;
    return nullptr;
}

bool EnemyKit::init() {
    if (!CsbPlayer::init()) {
        return false;
    }
    engine::Node* root = getNode();
    _scaleNode = root->getChildByName("node_for_scale");
    _fakeRoot = root->getChildByName("fake_root");
    _playerNode = root->getChildByName("node_player");
    _bottomNode = root->getChildByName("node_bottom");
    _topNode = root->getChildByName("node_top");
    STAGE_ASSERT(_scaleNode != nullptr && _fakeRoot != nullptr && _playerNode != nullptr);
    STAGE_ASSERT(_bottomNode != nullptr && _topNode != nullptr);
    if (_playerNode != nullptr) {
        // Drops whatever the layout holds in this node, so that the turret's picture will stand
        // alone.
        _playerNode->removeAllChildren();
    }
    return true;
}

void EnemyKit::setEnemyCsb(CsbPlayer* picture) {
    // A null picture leaves the present one in place.
    if (_playerNode == nullptr || picture == nullptr) {
        return;
    }
    _playerNode->removeAllChildren();
    _playerNode->addChild(picture);
}

void EnemyKit::setScale(float scale) {
    for (engine::Node* node : {_scaleNode, _bottomNode, _topNode}) {
        if (node != nullptr) {
            node->setScale(scale);
        }
    }
}
