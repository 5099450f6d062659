#pragma once

#include "engine/base/Rect.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

#include <memory>
#include <string>

namespace engine {
class Image;
class Node;
class Sprite;
} // namespace engine

class CBaseScene;
class ImageResource;

enum enDragObjectState : int {
    DRAG_OBJECT_IDLE = 0,
    DRAG_OBJECT_DRAGGING = 1,
};

// A picture from a layout record that the player picks up and moves with one finger. The owner scene
// feeds it every touch; it reports the drag to the scene by its name and the picture's position, and
// leaves the picture where it was dropped for the screen to judge. Only one drag object of the whole
// program is dragged at a time. The owner scene deletes it.
class CDragObject {
public:
    CDragObject();
    ~CDragObject();
    CDragObject(const CDragObject&) = delete;
    CDragObject& operator=(const CDragObject&) = delete;

    // Builds the picture and adds it to parent; false after stopping the game.
    bool init(const ImageResource* record, engine::Node* parent, CBaseScene* ownerScene);

    void procTouchBegan(const engine::Vec2& point, int touchId);
    void procTouchMoved(const engine::Vec2& point, int touchId);
    void procTouchEnded(const engine::Vec2& point, int touchId);
    void updateState(enDragObjectState state);
    enDragObjectState getState() const { return _state; }

    void lock() { _locked = true; }
    void unlock() { _locked = false; }
    void lockForPopup() { _lockedForPopup = true; }
    void unlockForPopup() { _lockedForPopup = false; }
    bool isLocked() const { return _locked || _lockedForPopup; }
    void setVisible(bool visible);
    bool isVisible() const { return _visible; }

    void setDraggingScale(float x, float y);
    void setInitialPosition(const engine::Vec2& position);
    void setInitialScale(float scale);
    void setObjectToInitialState();
    void calculateRect();
    // Directions 1, 3, 5, 7 turn the picture to 0, -90, -180 and 90 degrees.
    void setRotaion(int direction);

    engine::Vec2 getPosition() const;
    engine::Rect getRect() const { return _touchRect; }
    void setBoundingBox(const engine::Rect& rect) { _touchRect = rect; }
    engine::Sprite* getSprite() const { return _sprite; }
    engine::Vec2 getInitialPosition() const;
    engine::Vec2 getInitialScale() const;
    engine::Vec2 getDestinationPos() const;
    std::string getTag() const;

    static bool isAlreadyOccupied() { return _isAlreadyOccupied; }
    static const std::string& getOccupantTag() { return _occupantTag; }

    bool parseDetailInfo();
    bool isTranparentPixel(const engine::Vec2& point) const;

private:
    bool hasRecord(const char* getter) const;
    void dropToIdleWithNotice();

    static bool _isAlreadyOccupied;
    static std::string _occupantTag;

    std::unique_ptr<ImageResource> _record;
    engine::Node* _parentNode = nullptr;
    // A parent other than the owner scene is held, so that one removed first is never touched after it
    // is freed; the owner scene outlives the objects it owns and holding it would keep it forever.
    engine::RefPtr<engine::Node> _parentHold;
    CBaseScene* _ownerScene = nullptr;
    engine::Sprite* _sprite = nullptr;
    engine::RefPtr<engine::Sprite> _heldSprite;
    engine::Rect _touchRect;
    int _touchId = -1;
    enDragObjectState _state = DRAG_OBJECT_IDLE;
    bool _visible = false;
    bool _locked = false;
    bool _lockedForPopup = false;
    engine::Vec2 _lastTouchPos{0.0f, 0.0f};
    engine::Vec2 _initialPosition{0.0f, 0.0f};
    engine::Vec2 _initialAnchor{0.5f, 0.5f};
    engine::Vec2 _initialScale{1.0f, 1.0f};
    engine::Vec2 _draggingScale{1.0f, 1.0f};
    bool _ignoreTransparent = false;
    std::unique_ptr<engine::Image> _pixelImage;
    engine::Size _pixelImageSize;
};
