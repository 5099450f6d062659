#pragma once

#include "engine/base/Rect.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Image;
class Node;
class Scale9Sprite;
class Sprite;
class SpriteFrame;
} // namespace engine

class CBaseScene;
class ImageResource;

// The state of a menu, which also picks its picture.
enum enMenuTypeBit : int {
    MENU_NORMAL = 0,
    MENU_DISABLED = 1,
    MENU_PRESSED = 2,
    MENU_SELECTED = 3,
};

// The one button of the idle-battle screens. It shows a sprite or a nine-patch built from a layout
// record, with a picture per state, decides by itself whether a touch hits it (its rectangle, and
// optionally the parent's area, opaque pixels only and excluded rectangles), and reports presses and
// clicks to its owner scene by its name. A screen and, separately, a popup can lock it. A draggable
// menu can be dragged; one menu of the whole program at a time is the dragging menu. The owner scene
// feeds it every touch and deletes it.
class CAlmightyMenu {
public:
    CAlmightyMenu();
    ~CAlmightyMenu();
    CAlmightyMenu(const CAlmightyMenu&) = delete;
    CAlmightyMenu& operator=(const CAlmightyMenu&) = delete;

    // The state names used in picture names, by enMenuTypeBit: "nor", "dim", "pre", "sel".
    static const std::array<std::string, 4>& stateNames();

    // Builds the picture from the record and adds it to parent; false after stopping the game.
    bool init(const ImageResource* record, engine::Node* parent, CBaseScene* ownerScene);

    // A touch that begins, and each of its moves; points in world coordinates.
    void procTouchBegan(const engine::Vec2& point, int touchId);
    void procTouchEnded(const engine::Vec2& point, int touchId);
    // A click: the sound when asked, then the owner's procMenu with this menu's name.
    void procMenu(bool playSound);

    void updateState(enMenuTypeBit state);
    enMenuTypeBit getState() const { return _state; }
    void setVisible(bool visible);
    bool isVisible() const { return _visible; }
    void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }
    void lock() { _locked = true; }
    void unlock() { _locked = false; }
    void lockForPopup() { _lockedForPopup = true; }
    void unlockForPopup() { _lockedForPopup = false; }
    bool isLocked() const { return _locked || _lockedForPopup; }

    void setPosition(const engine::Vec2& position);
    engine::Vec2 getPosition() const;
    engine::Vec2 getWorldPosition() const;
    // Nine-patch menus only.
    void setContentSize(const engine::Size& size);
    engine::Size getContentSize() const;
    void setBoundingBox(const engine::Rect& rect) { _touchRect = rect; }
    engine::Rect getBoundingBox() const { return _touchRect; }
    void setParentBoundingBox(const engine::Rect& rect) { _parentRect = rect; }
    void checkParentRect(bool check) { _checkParentRect = check; }
    void setSoundEffectPath(const std::string& path) { _soundEffectPath = path; }
    const std::string& getSoundEffectPath() const { return _soundEffectPath; }
    void setDragable(bool dragable) { _dragable = dragable; }
    bool isDragable() const { return _dragable; }
    static CAlmightyMenu* getDraggingMenu() { return _onDraggingMenu; }

    engine::Node* getNode() const;
    engine::Sprite* getSprite() const;
    // The record's name: this menu's name everywhere.
    const std::string& getTag() const;
    void setLocalZOrder(int zOrder);
    // Replaces the pictures of the states whose frame is given; with clone the menu keeps copies.
    void setSpriteFrame(bool clone, engine::SpriteFrame* frame0, engine::SpriteFrame* frame1,
                        engine::SpriteFrame* frame2, engine::SpriteFrame* frame3);
    bool parseDetailInfo();

    const std::vector<engine::Rect>& getIgnoreRects() const { return _ignoreRects; }

private:
    bool buildPicture();
    bool buildStateFrames(const std::string& format, bool fromFiles);
    void showFrame(engine::SpriteFrame* frame);
    void updateTouchRect();
    engine::Vec2 toPictureSpace(const engine::Vec2& point) const;
    bool hits(const engine::Vec2& point) const;
    bool isTransparentAt(const engine::Vec2& point) const;
    bool parseIgnoreRects(const std::string& text, size_t from);
    bool parseContentSize(const std::string& text, size_t from);
    bool isDraggingMenu() const { return _dragable && _onDraggingMenu == this; }

    static CAlmightyMenu* _onDraggingMenu;

    std::unique_ptr<ImageResource> _record;
    engine::Node* _parentNode = nullptr;
    // A parent other than the owner scene is held, so that one removed first is never touched after it
    // is freed; the owner scene outlives the objects it owns and holding it would keep it forever.
    engine::RefPtr<engine::Node> _parentHold;
    CBaseScene* _ownerScene = nullptr;
    // The picture is held too, for the same reason.
    engine::RefPtr<engine::Node> _picture;
    engine::Sprite* _sprite = nullptr;
    engine::Scale9Sprite* _scale9Sprite = nullptr;
    engine::Size _contentSize;
    std::array<engine::SpriteFrame*, 4> _stateFrames{};
    std::array<bool, 4> _ownsStateFrame{};
    engine::Rect _touchRect;
    engine::Rect _parentRect;
    std::string _soundEffectPath;
    int _touchId = -1;
    enMenuTypeBit _state = MENU_NORMAL;
    bool _visible = false;
    bool _enabled = true;
    bool _locked = false;
    bool _lockedForPopup = false;
    bool _useNodeSpace = false;
    bool _ignoreSlippedTouch = false;
    bool _checkParentRect = false;
    std::vector<engine::Rect> _ignoreRects;
    bool _ignoreTransparent = false;
    std::unique_ptr<engine::Image> _pixelImage;
    engine::Size _pixelImageSize;
    bool _pressedFromSelected = false;
    bool _dragable = false;
};
