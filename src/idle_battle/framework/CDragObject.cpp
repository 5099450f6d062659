/*
 * Lets the player pick up a picture, drag it and drop it, and tells the owner scene about the
 * drag. init copies the layout record, builds the picture and joins it to the parent; touches then
 * arrive through the three procTouch methods, which move the picture and switch between idle and
 * dragging in updateState. Two statics shared by all the objects record whose drag is running, so
 * an object with another name ignores new touches until that drag ends. Hit tests use a stored
 * touch rectangle, which the placing methods recalculate and a drag leaves alone.
 */
#include "idle_battle/framework/CDragObject.h"

#include "app/GameStop.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "idle_battle/framework/CBaseScene.h"
#include "idle_battle/framework/ImageResource.h"
#include "idle_battle/framework/PixelTest.h"
#include "idle_battle/framework/SceneTool.h"

namespace {

// subType of a record whose dragging scale is multiplied by its dragScaleFactor.
constexpr int SCALED_DRAG = 2;

} // namespace

bool CDragObject::_isAlreadyOccupied = false;
std::string CDragObject::_occupantTag;

CDragObject::CDragObject() = default;

CDragObject::~CDragObject() {
    // An object that goes while it is dragged frees the drag for the others.
    if (_isAlreadyOccupied && _record && _occupantTag == _record->name && _state == DRAG_OBJECT_DRAGGING) {
        _isAlreadyOccupied = false;
    }
    // The picture may already have left the parent or moved to another node, so it is removed only
    // from the node it was added to.
    if (_parentNode && _heldSprite && _heldSprite->getParent() == _parentNode) {
        _parentNode->removeChild(_heldSprite.get(), true);
    }
}

bool CDragObject::init(const ImageResource* record, engine::Node* parent, CBaseScene* ownerScene) {
    if (record == nullptr || parent == nullptr || ownerScene == nullptr) {
        GameStop::Stop("drag object without a record, parent or owner");
        return false;
    }
    // A private copy, so the caller's record may change or go after init returns.
    _record = std::make_unique<ImageResource>(*record);
    _parentNode = parent;
    if (parent != ownerScene) {
        _parentHold = parent;
    }
    _ownerScene = ownerScene;
    const ImageResource& r = *_record;
    _sprite =
        r.fileName.empty()
            ? __SceneTool::createSpriteWithSpriteFrameName(r.frameName, r.position, r.anchor, !r.hidden,
                                                           r.scale, r.rotation)
            : __SceneTool::createSprite(r.filePath, r.position, r.anchor, !r.hidden, r.scale, r.rotation);
    if (_sprite == nullptr) {
        GameStop::Stop("drag object \"" + r.name + "\": no picture");
        return false;
    }
    // Shared ownership starts here, so the plain _sprite pointer stays good even if the parent
    // lets the picture go.
    _heldSprite = _sprite;
    _draggingScale = r.scale;
    _initialScale = r.scale;
    _initialPosition = r.position;
    _initialAnchor = r.anchor;
    calculateRect();
    setVisible(!r.hidden);
    if (!parseDetailInfo()) {
        return false;
    }
    if (r.name.empty()) {
        GameStop::Stop("drag object record without a name");
        return false;
    }
    // Joining the parent comes last, so an init that fails above leaves nothing in the scene tree.
    parent->addChild(_sprite, r.zOrder, r.name);
    return true;
}

// The option counts wherever the word stands in detailInfo. With it, the picture's pixels are
// loaded here and kept for the later touch tests.
bool CDragObject::parseDetailInfo() {
    if (_record->detailInfo.find("ignore_transparent") == std::string::npos) {
        return true;
    }
    _ignoreTransparent = true;
    _pixelImage = PixelTest::loadImage(_record->filePath);
    if (!_pixelImage) {
        GameStop::Stop("drag object \"" + _record->name + "\": cannot read the pixels of \"" +
                       _record->filePath + "\"");
        return false;
    }
    _pixelImageSize = engine::Size(static_cast<float>(_pixelImage->getWidth()),
                                   static_cast<float>(_pixelImage->getHeight()));
    return true;
}

bool CDragObject::isTranparentPixel(const engine::Vec2& point) const {
    if (!_ignoreTransparent || !_pixelImage) {
        GameStop::Stop("drag object \"" + getTag() + "\" has no pixels to test");
        return false;
    }
    // The touch is turned into the picture's own coordinates first, so the test still fits after a
    // move, scaling or rotation.
    return PixelTest::isTransparent(*_pixelImage, _sprite->convertToNodeSpace(point));
}

// --- touches ------------------------------------------------------------------------------------

void CDragObject::procTouchBegan(const engine::Vec2& point, int touchId) {
    if (_isAlreadyOccupied && _occupantTag != _record->name) {
        return;
    }
    if (!_visible || isLocked()) {
        _touchId = -1;
        return;
    }
    // A second finger on an object already held is turned away here, because _touchId is no longer
    // -1.
    if (_touchId != -1 || _state != DRAG_OBJECT_IDLE || !_touchRect.containsPoint(point)) {
        return;
    }
    if (_ignoreTransparent && isTranparentPixel(point)) {
        return;
    }
    _touchId = touchId;
    _lastTouchPos = point;
    updateState(DRAG_OBJECT_DRAGGING);
    _ownerScene->objectDragBegan(_record->name, _sprite->getPosition());
}

// A drag broken off by a lock ends with objectDragEnded only; procDragAndDropedObject is not
// called, so no drop is reported. After setVisible(false) the state is already idle and there is
// no notice at all.
void CDragObject::dropToIdleWithNotice() {
    _touchId = -1;
    if (_state == DRAG_OBJECT_DRAGGING) {
        updateState(DRAG_OBJECT_IDLE);
        _ownerScene->objectDragEnded(_record->name, _sprite->getPosition());
    }
}

void CDragObject::procTouchMoved(const engine::Vec2& point, int touchId) {
    if (!_visible || isLocked()) {
        dropToIdleWithNotice();
        return;
    }
    if (touchId != _touchId || _state != DRAG_OBJECT_DRAGGING) {
        return;
    }
    // Moving by the finger's step keeps the grabbed spot under it: a picture at (100, 100) whose
    // finger goes from (110, 120) to (115, 118) lands at (105, 98).
    _sprite->setPosition(_sprite->getPosition() + (point - _lastTouchPos));
    _lastTouchPos = point;
    _ownerScene->objectDragMoved(_record->name, _sprite->getPosition());
}

void CDragObject::procTouchEnded(const engine::Vec2& point, int touchId) {
    if (!_visible || isLocked()) {
        dropToIdleWithNotice();
        return;
    }
    if (touchId != _touchId || _state != DRAG_OBJECT_DRAGGING) {
        return;
    }
    // The object is idle before the scene hears of the drop, so the scene may lock, hide or reset
    // it from a notice without ending the drag twice.
    _touchId = -1;
    updateState(DRAG_OBJECT_IDLE);
    // The screen may send the object home from either notice, so each gets the position anew.
    std::string name = _record->name;
    _ownerScene->objectDragEnded(name, _sprite->getPosition());
    _ownerScene->procDragAndDropedObject(name, _sprite->getPosition());
}

void CDragObject::updateState(enDragObjectState state) {
    if (state == _state) {
        return;
    }
    _state = state;
    if (state == DRAG_OBJECT_DRAGGING) {
        _isAlreadyOccupied = true;
        _occupantTag = _record->name;
        _sprite->setLocalZOrder(_ownerScene->getMaxZOrder() + 1);
        // Worked on a copy, so the factor does not pile up from drag to drag: a dragging scale of
        // 1.2 with a factor of 1.5 shows 1.8 each time.
        engine::Vec2 scale = _draggingScale;
        if (_record->subType == SCALED_DRAG) {
            scale.x *= _record->dragScaleFactor.x;
            scale.y *= _record->dragScaleFactor.y;
        }
        _sprite->setScaleX(scale.x);
        _sprite->setScaleY(scale.y);
        return;
    }
    if (_occupantTag == _record->name) {
        _isAlreadyOccupied = false;
    }
    // Only the layer goes back. Position and scale stay as dropped until setObjectToInitialState
    // or a setter changes them.
    _sprite->setLocalZOrder(_record->zOrder);
}

// --- placement ----------------------------------------------------------------------------------

void CDragObject::setVisible(bool visible) {
    _visible = visible;
    if (_sprite != nullptr) {
        _sprite->setVisible(visible);
    }
    // Hiding ends a drag silently: the drag is freed for other objects, but the scene gets no
    // notice.
    if (!visible) {
        _touchId = -1;
        if (_state == DRAG_OBJECT_DRAGGING) {
            updateState(DRAG_OBJECT_IDLE);
        }
    }
}

void CDragObject::setDraggingScale(float x, float y) {
    _draggingScale = engine::Vec2(x, y);
}

void CDragObject::setInitialPosition(const engine::Vec2& position) {
    _initialPosition = position;
    _sprite->setPosition(position);
    calculateRect();
}

void CDragObject::setInitialScale(float scale) {
    _initialScale = engine::Vec2(scale, scale);
    _sprite->setScaleX(scale);
    _sprite->setScaleY(scale);
    calculateRect();
}

// Rotation, layer and drag state are left alone.
void CDragObject::setObjectToInitialState() {
    _sprite->setPosition(_initialPosition);
    _sprite->setAnchorPoint(_initialAnchor);
    _sprite->setScaleX(_initialScale.x);
    _sprite->setScaleY(_initialScale.y);
    calculateRect();
}

// The rectangle is a snapshot: it does not follow the picture during a drag, and it replaces one
// given through setBoundingBox.
void CDragObject::calculateRect() {
    if (_sprite != nullptr) {
        _touchRect = _sprite->getBoundingBox();
    }
}

void CDragObject::setRotaion(int direction) {
    float degrees = 0.0f;
    switch (direction) {
    case 1:
        degrees = 0.0f;
        break;
    case 3:
        degrees = -90.0f;
        break;
    case 5:
        degrees = -180.0f;
        break;
    case 7:
        degrees = 90.0f;
        break;
    default:
        GameStop::Stop("drag object \"" + getTag() + "\": no rotation for direction " +
                       std::to_string(direction));
        return;
    }
    _sprite->setRotation(degrees);
    calculateRect();
}

// --- getters ------------------------------------------------------------------------------------

engine::Vec2 CDragObject::getPosition() const {
    return _sprite != nullptr ? _sprite->getPosition() : engine::Vec2{0.0f, 0.0f};
}

// The getter's words finish the message; on false the callers return a neutral value.
bool CDragObject::hasRecord(const char* getter) const {
    if (!_record) {
        GameStop::Stop(std::string("drag object without a record asked for ") + getter);
        return false;
    }
    return true;
}

engine::Vec2 CDragObject::getInitialPosition() const {
    return hasRecord("its initial position") ? _initialPosition : engine::Vec2{0.0f, 0.0f};
}

engine::Vec2 CDragObject::getInitialScale() const {
    return hasRecord("its initial scale") ? _initialScale : engine::Vec2{1.0f, 1.0f};
}

engine::Vec2 CDragObject::getDestinationPos() const {
    return hasRecord("its destination") ? _record->destinationPos : engine::Vec2{0.0f, 0.0f};
}

std::string CDragObject::getTag() const {
    return hasRecord("its name") ? _record->name : std::string();
}
