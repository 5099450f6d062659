#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"
#include "stage/StageTypes.h"

#include <memory>
#include <string>

namespace engine {
class Node;
}

class CsbPlayer;
class EnemyKit;
class InGameObjectInfo;

// The root of every unit of a stage: the player, enemies, shells and stage objects. A unit is a plain
// object that drives a picture it does not own (a layout player, inside an enemy kit for weapon
// enemies), keeps its collision shape and tests it against the player's position, and carries the
// map record it was built from. Units are made and released through shared pointers of their own
// class, which is why the destructor is protected here and virtual in every subclass.
class CUnitBase {
public:
    enum CollisionShape {
        SHAPE_NONE = 0,
        SHAPE_CIRCLE = 1,
        SHAPE_RECT = 2,      // the player's position must lie inside
        SHAPE_WIDE_RECT = 3, // the player's circle must touch it
    };

    // Walking speed of the player in pixels per second.
    static inline float _speedWeightOnWalk = 100.0f;

    explicit CUnitBase(CsbPlayer* picture);
    CUnitBase(std::shared_ptr<InGameObjectInfo> record, CsbPlayer* picture);
    CUnitBase(const CUnitBase&) = delete;
    CUnitBase& operator=(const CUnitBase&) = delete;

    virtual void setPlayerRadius(float radius);
    // Whether the player at p touches the unit; a touch runs didCollided first.
    virtual bool checkCollision(const engine::Vec2& p);
    virtual void initVariables();
    virtual void update(float dt);
    // Starting, pausing and resuming do nothing for a unit that neither moves nor animates.
    virtual void beginAction() {}
    virtual void willPauseGame() {}
    virtual void willResumeGame() {}
    virtual CsbPlayer* getCsb() const { return _csb; }
    virtual void setPosition(const engine::Vec2& position);
    virtual void setPosition(float x, float y);
    virtual engine::Vec2 getPosition() const;
    virtual void setRotation(float degrees);
    virtual float getRotation() const;
    virtual void setVisible(bool visible);
    virtual bool isVisible() const;
    // Most units ignore a linked button.
    virtual void onButtonPushed() {}
    virtual EnemyKit* getEnemyKit() const { return nullptr; }
    virtual void initRadiusRatio();
    virtual void initRectRatio();
    // Most units do nothing on contact.
    virtual void didCollided() {}

    void setRadius(float radius);
    float getRadius() const { return _radius; }
    void setRect(const engine::Rect& rect, bool exact);
    void setRect(float x, float y, float width, float height, bool exact);
    const engine::Rect& getRect() const { return _rect; }
    void enableCollisionCheck(bool enabled) { _isCollisionCheckEnabled = enabled; }
    bool isActionReady() const { return _isActionReady; }
    void setSfxPlayable(bool playable) { _isSfxPlayable = playable; }
    // True when the map allows the unit's sounds and the unit is near the screen.
    bool isSfxPlayable() const;
    std::string getTriggerKey() const;
    std::shared_ptr<InGameObjectInfo> getObjectInfo() const { return _objectInfo; }
    int getId() const { return _id; }
    int getLocalZOrder() const;

    // The sector of the direction from b to a.
    static enDirection getNearestDirection(const engine::Vec2& a, const engine::Vec2& b);
    static float getRotationValue(enDirection direction);

protected:
    ~CUnitBase() = default;

    // The node that moves: the kit's "fake_root" for a unit with a kit, else the picture's root.
    engine::Node* getDisplayNode() const;

    static inline int _idCounter = 0;

    int _id = 0;
    std::shared_ptr<InGameObjectInfo> _objectInfo;
    EnemyKit* _enemyKit = nullptr;
    CsbPlayer* _csb = nullptr;
    engine::Node* _displayRoot = nullptr;
    engine::Vec2 _position;
    CollisionShape _shape = SHAPE_NONE;
    float _radius = 0.0f;
    engine::Rect _rect;
    bool _isCollisionCheckEnabled = true;
    float _playerRadius = 0.0f;
    float _radiusRatio = 1.0f;
    float _rectRatio = 1.0f;
    float _effectiveRadius = 0.0f;
    engine::Rect _testBox;
    bool _isActionReady = false;
    bool _isSfxPlayable = false;
};
