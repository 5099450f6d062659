/*
 * Turns an image record into a clickable, optionally dragable menu picture and follows one touch
 * on it at a time. init has to succeed before touches are sent: it builds the picture and its
 * state frames, measures the touch rectangle, reads the options in detailInfo and only then adds
 * the picture to the parent. Touches enter through procTouchBegan and procTouchEnded, which test
 * the point, change the state through updateState and report to the owner scene through
 * menuPressBegan, menuPressEnded and procMenu. The static _onDraggingMenu is shared by all menus,
 * so a single drag runs among them.
 */
#include "idle_battle/framework/CAlmightyMenu.h"

#include "app/CEnv.h"
#include "app/CGameStatus.h"
#include "app/CSoundManager.h"
#include "app/GameStop.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "idle_battle/framework/CBaseScene.h"
#include "idle_battle/framework/ImageResource.h"
#include "idle_battle/framework/PixelTest.h"
#include "idle_battle/framework/RecordText.h"
#include "idle_battle/framework/SceneTool.h"
#include "idle_battle/model/CItemDragStatus.h"

#include <cstdlib>

namespace {

// Bit 3 of a menu record's subType: a click leaves the menu selected.
constexpr int SELECTED_AFTER_CLICK_BIT = 1 << MENU_SELECTED;

// Gives null both when there is no game status and when it has no drag status, so callers test the
// result.
CItemDragStatus* itemDragStatus() {
    CGameStatus* status = CEnv::getInstance()->getGameStatus();
    return status != nullptr ? status->_itemDragStatus.get() : nullptr;
}

} // namespace

CAlmightyMenu* CAlmightyMenu::_onDraggingMenu = nullptr;

// The order is that of the state numbers: an entry's index is also its slot in _stateFrames and
// its bit in the record's subType.
const std::array<std::string, 4>& CAlmightyMenu::stateNames() {
    static const std::array<std::string, 4> names = {"nor", "dim", "pre", "sel"};
    return names;
}

CAlmightyMenu::CAlmightyMenu() = default;

CAlmightyMenu::~CAlmightyMenu() {
    // A menu that goes while it is dragged must not stay the dragging menu.
    if (_onDraggingMenu == this) {
        _onDraggingMenu = nullptr;
    }
    for (size_t i = 0; i < _stateFrames.size(); ++i) {
        // Only frames the menu retained are released; those set without cloning are borrowed.
        if (_ownsStateFrame[i] && _stateFrames[i] != nullptr) {
            _stateFrames[i]->release();
        }
    }
    // Only a menu whose record names a parent takes its picture out again, and only if the picture
    // still hangs under that parent.
    if (_parentNode && _picture && _record && !_record->parentName.empty() &&
        _picture->getParent() == _parentNode) {
        _parentNode->removeChild(_picture.get(), true);
    }
}

// --- building -----------------------------------------------------------------------------------

bool CAlmightyMenu::init(const ImageResource* record, engine::Node* parent, CBaseScene* ownerScene) {
    if (record == nullptr || parent == nullptr || ownerScene == nullptr) {
        GameStop::Stop("menu without a record, parent or owner");
        return false;
    }
    // The menu keeps its own copy, so the caller's record need not outlive this call.
    _record = std::make_unique<ImageResource>(*record);
    _parentNode = parent;
    if (parent != ownerScene) {
        _parentHold = parent;
    }
    _ownerScene = ownerScene;
    if (!buildPicture()) {
        return false;
    }
    // Must come before parseDetailInfo, which moves the ignore rectangles by the origin of the
    // touch rectangle.
    updateTouchRect();
    if (_useNodeSpace) {
        _parentRect = parent->getBoundingBox();
    }
    bool hasPicture = _record->type != RESOURCE_MENU_WITHOUT_PICTURE &&
                      (!_record->fileName.empty() || !_record->frameName.empty());
    if (hasPicture) {
        setVisible(!_record->hidden);
    } else {
        // A menu without a picture starts visible whatever the record's hidden flag says, because
        // an invisible menu takes no touches.
        _visible = true;
        _picture->setVisible(true);
    }
    if (!parseDetailInfo()) {
        return false;
    }
    if (_record->name.empty()) {
        GameStop::Stop("menu record without a name");
        return false;
    }
    // Comes last, so a record that fails one of the checks above leaves nothing in the parent.
    parent->addChild(_picture.get(), _record->zOrder, _record->name);
    return true;
}

bool CAlmightyMenu::buildPicture() {
    const ImageResource& r = *_record;
    // With a named parent, touches are tested in the picture's own coordinates; otherwise in those
    // of its bounding box.
    _useNodeSpace = !r.parentName.empty();
    if (r.type == RESOURCE_MENU_WITHOUT_PICTURE) {
        if (r.subType != 1) {
            GameStop::Stop("menu \"" + r.name + "\" without picture needs subType 1");
            return false;
        }
        _sprite = engine::Sprite::create();
        _picture = _sprite;
        return true;
    }
    bool fromFiles = !r.fileName.empty();
    // With neither a file nor a frame name the menu gets an empty sprite, and subType must be 0
    // because state bits would ask for pictures that cannot be found.
    if (!fromFiles && r.frameName.empty()) {
        if (r.subType != 0) {
            GameStop::Stop("menu \"" + r.name + "\" has state pictures but no file or frame");
            return false;
        }
        _sprite = engine::Sprite::create();
        _picture = _sprite;
        return true;
    }
    // fileName only decides where the pictures come from; the pattern that receives the state name
    // is filePath for files and frameName for frames.
    const std::string& format = fromFiles ? r.filePath : r.frameName;
    if (!buildStateFrames(format, fromFiles)) {
        return false;
    }
    std::string normal = RecordText::formatWithText(format, stateNames()[MENU_NORMAL]);
    // The keyword in detailInfo chooses a nine-patch here; its numbers are read later by
    // parseContentSize, once the sprite exists.
    bool nineSlice = r.detailInfo.find("scale9_content_size") != std::string::npos;
    if (nineSlice) {
        _scale9Sprite = fromFiles ? __SceneTool::createScale9Sprite(normal, r.position, r.anchor, !r.hidden,
                                                                    r.scale, r.rotation)
                                  : __SceneTool::createScale9SpriteWithSpriteFrameName(
                                        normal, r.position, r.anchor, !r.hidden, r.scale, r.rotation);
        _picture = _scale9Sprite;
    } else {
        _sprite = fromFiles ? __SceneTool::createSprite(normal, r.position, r.anchor, !r.hidden, r.scale,
                                                        r.rotation)
                            : __SceneTool::createSpriteWithSpriteFrameName(normal, r.position, r.anchor,
                                                                           !r.hidden, r.scale, r.rotation);
        _picture = _sprite;
    }
    if (!_picture) {
        GameStop::Stop("menu \"" + r.name + "\": no picture \"" + normal + "\"");
        return false;
    }
    return true;
}

// Fills all four slots. Bit i of subType says that state i has a picture of its own; a state
// without its bit uses the normal one. With subType 4 only slot 2 loads its own picture, "pre",
// and the other slots show the normal picture.
bool CAlmightyMenu::buildStateFrames(const std::string& format, bool fromFiles) {
    for (int i = 0; i < 4; ++i) {
        bool own = (_record->subType & (1 << i)) != 0;
        std::string name = RecordText::formatWithText(format, stateNames()[own ? i : MENU_NORMAL]);
        engine::SpriteFrame* frame = nullptr;
        if (fromFiles) {
            if (engine::Sprite* sprite = engine::Sprite::create(name)) {
                frame = sprite->getSpriteFrame();
            }
        } else {
            frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
        }
        if (frame == nullptr) {
            GameStop::Stop("menu \"" + _record->name + "\": no picture \"" + name + "\"");
            return false;
        }
        // The menu's own reference keeps the frame alive after the temporary sprite or the cache
        // lets go of it; it is released in the destructor or when setSpriteFrame replaces it.
        frame->retain();
        _stateFrames[i] = frame;
        _ownsStateFrame[i] = true;
    }
    return true;
}

// Options are found as keywords anywhere in the text, so their order is mostly free. An empty text
// is valid and sets no option.
bool CAlmightyMenu::parseDetailInfo() {
    const std::string& text = _record->detailInfo;
    if (text.empty()) {
        return true;
    }
    if (text.find("ignore_transparent") != std::string::npos) {
        _ignoreTransparent = true;
        // The pixels are read from the normal picture at filePath, even when the menu shows frames
        // from the cache, and that one image serves for every state.
        std::string path = RecordText::formatWithText(_record->filePath, stateNames()[MENU_NORMAL]);
        _pixelImage = PixelTest::loadImage(path);
        if (!_pixelImage) {
            GameStop::Stop("menu \"" + _record->name + "\": cannot read the pixels of \"" + path + "\"");
            return false;
        }
        _pixelImageSize = engine::Size(static_cast<float>(_pixelImage->getWidth()),
                                       static_cast<float>(_pixelImage->getHeight()));
    }
    size_t ignoreRect = text.find("ignore_rect");
    if (ignoreRect != std::string::npos && !parseIgnoreRects(text, ignoreRect)) {
        return false;
    }
    if (text.find("check_parent") != std::string::npos) {
        _checkParentRect = true;
        engine::Rect box = _parentNode->getBoundingBox();
        // The rectangle starts at zero because hits converts the point into the parent's own space
        // before testing it. A parent box at (40, 60) of 200 by 100 is kept as (0, 0, 200, 100).
        _parentRect = engine::Rect(0.0f, 0.0f, box.size.width, box.size.height);
    }
    if (text.find("ignore_sliped_touch") != std::string::npos) {
        _ignoreSlippedTouch = true;
    }
    size_t contentSize = text.find("scale9_content_size");
    if (contentSize != std::string::npos && !parseContentSize(text, contentSize)) {
        return false;
    }
    return true;
}

// Every "(x, y, w, h)" group from the keyword to the end of the text, moved by the touch rectangle's
// origin.
bool CAlmightyMenu::parseIgnoreRects(const std::string& text, size_t from) {
    // The scan takes every bracket after the keyword as a rectangle, so the two-number group of
    // scale9_content_size has to stand before ignore_rect in the text.
    size_t open = text.find('(', from);
    while (open != std::string::npos) {
        size_t close = text.find(')', open);
        if (close == std::string::npos) {
            GameStop::Stop("menu \"" + _record->name + "\": unclosed ignore_rect group");
            return false;
        }
        std::vector<std::string> parts = RecordText::splitAtCommas(text.substr(open + 1, close - open - 1));
        if (parts.size() < 4) {
            GameStop::Stop("menu \"" + _record->name + "\": an ignore_rect group needs x, y, w and h");
            return false;
        }
        // atoi reads whole numbers: "12.5" gives 12, and text that is no number gives 0.
        engine::Rect rect(
            static_cast<float>(std::atoi(parts[0].c_str())), static_cast<float>(std::atoi(parts[1].c_str())),
            static_cast<float>(std::atoi(parts[2].c_str())), static_cast<float>(std::atoi(parts[3].c_str())));
        // The record counts from the corner of the menu. With a touch rectangle at (100, 50), the
        // group (10, 0, 20, 30) becomes a rectangle at (110, 50) of 20 by 30; in node space the
        // origin is zero and nothing moves.
        rect.origin += _touchRect.origin;
        _ignoreRects.push_back(rect);
        open = text.find('(', close);
    }
    return true;
}

// More lenient than the ignore rectangles: without a closing bracket the group runs to the end of
// the text. Values after the first two are ignored.
bool CAlmightyMenu::parseContentSize(const std::string& text, size_t from) {
    size_t open = text.find('(', from);
    size_t close = open == std::string::npos ? std::string::npos : text.find(')', open);
    std::string group =
        open == std::string::npos
            ? std::string()
            : text.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
    std::vector<std::string> parts = RecordText::splitAtCommas(group);
    if (parts.size() < 2) {
        GameStop::Stop("menu \"" + _record->name + "\": scale9_content_size needs a width and a height");
        return false;
    }
    _contentSize = engine::Size(static_cast<float>(std::atoi(parts[0].c_str())),
                                static_cast<float>(std::atoi(parts[1].c_str())));
    // Also measures the touch rectangle again, since the nine-patch has just changed its size.
    setContentSize(_contentSize);
    return true;
}

// --- pictures -----------------------------------------------------------------------------------

void CAlmightyMenu::showFrame(engine::SpriteFrame* frame) {
    if (frame == nullptr) {
        return;
    }
    if (_sprite != nullptr) {
        _sprite->setSpriteFrame(frame);
    } else if (_scale9Sprite != nullptr) {
        _scale9Sprite->setSpriteFrame(frame);
        // The size is applied again after the swap, so the nine-patch keeps the size set for the
        // menu and not one taken from the frame.
        _scale9Sprite->setContentSize(_contentSize);
    }
}

// Replaces the frames of the states whose argument is not null; the others keep theirs. With clone
// the menu holds private copies that it releases itself. Without it the pointers are borrowed and
// not retained, so the caller must keep those frames alive while the menu uses them.
void CAlmightyMenu::setSpriteFrame(bool clone, engine::SpriteFrame* frame0, engine::SpriteFrame* frame1,
                                   engine::SpriteFrame* frame2, engine::SpriteFrame* frame3) {
    std::array<engine::SpriteFrame*, 4> frames = {frame0, frame1, frame2, frame3};
    for (size_t i = 0; i < frames.size(); ++i) {
        if (frames[i] == nullptr) {
            continue;
        }
        if (_ownsStateFrame[i] && _stateFrames[i] != nullptr) {
            _stateFrames[i]->release();
        }
        if (clone) {
            _stateFrames[i] = frames[i]->clone();
            _stateFrames[i]->retain();
        } else {
            _stateFrames[i] = frames[i];
        }
        _ownsStateFrame[i] = clone;
    }
    // Called directly because the state has not changed, and updateState would return without
    // showing the new frame.
    showFrame(_stateFrames[_state]);
}

void CAlmightyMenu::updateState(enMenuTypeBit state) {
    if (state == _state) {
        return;
    }
    // The state is recorded before the picture check, so a menu without a picture still goes
    // through normal, pressed and selected for the touch code.
    _state = state;
    if (_record && _record->type == RESOURCE_MENU_WITHOUT_PICTURE) {
        return;
    }
    showFrame(_stateFrames[state]);
}

void CAlmightyMenu::setVisible(bool visible) {
    _visible = visible;
    if (_picture) {
        _picture->setVisible(visible);
    }
    // Hiding gives up the current touch and undoes a press, so the menu does not come back looking
    // pressed. A selected or disabled state is kept.
    if (!visible) {
        _touchId = -1;
        if (_state == MENU_PRESSED) {
            updateState(MENU_NORMAL);
        }
    }
}

// Drops the touch being followed and any selection: enabling a selected menu returns it to normal.
void CAlmightyMenu::setEnabled(bool enabled) {
    _touchId = -1;
    _enabled = enabled;
    updateState(enabled ? MENU_NORMAL : MENU_DISABLED);
}

void CAlmightyMenu::updateTouchRect() {
    if (!_picture) {
        return;
    }
    // In node space the rectangle depends on the size alone, so moving the menu leaves it
    // unchanged. Otherwise it is the bounding box and must be measured again after each move or
    // resize.
    if (_useNodeSpace) {
        const engine::Size& size = _picture->getContentSize();
        _touchRect = engine::Rect(0.0f, 0.0f, size.width, size.height);
    } else {
        _touchRect = _picture->getBoundingBox();
    }
}

void CAlmightyMenu::setPosition(const engine::Vec2& position) {
    if (_picture) {
        _picture->setPosition(position);
    }
    updateTouchRect();
}

engine::Vec2 CAlmightyMenu::getPosition() const {
    return _picture ? _picture->getPosition() : engine::Vec2{0.0f, 0.0f};
}

engine::Vec2 CAlmightyMenu::getWorldPosition() const {
    // getPosition is relative to the parent, so the parent does the conversion.
    return _parentNode != nullptr ? _parentNode->convertToWorldSpace(getPosition()) : getPosition();
}

void CAlmightyMenu::setContentSize(const engine::Size& size) {
    if (_scale9Sprite == nullptr) {
        GameStop::Stop("menu \"" + getTag() + "\" is no nine-patch and has no content size");
        return;
    }
    _scale9Sprite->setContentSize(size);
    _contentSize = size;
    updateTouchRect();
}

engine::Size CAlmightyMenu::getContentSize() const {
    return _picture ? _picture->getContentSize() : engine::Size();
}

engine::Node* CAlmightyMenu::getNode() const {
    return _picture.get();
}

engine::Sprite* CAlmightyMenu::getSprite() const {
    return _sprite;
}

const std::string& CAlmightyMenu::getTag() const {
    static const std::string none;
    return _record ? _record->name : none;
}

void CAlmightyMenu::setLocalZOrder(int zOrder) {
    if (_picture) {
        _picture->setLocalZOrder(zOrder);
    }
}

// --- hit test -----------------------------------------------------------------------------------

engine::Vec2 CAlmightyMenu::toPictureSpace(const engine::Vec2& point) const {
    // The result is in the same space as _touchRect and _ignoreRects, and may be compared only
    // with those.
    return _useNodeSpace && _picture ? _picture->convertToNodeSpace(point) : point;
}

bool CAlmightyMenu::isTransparentAt(const engine::Vec2& point) const {
    if (!_ignoreTransparent || !_pixelImage || !_picture) {
        GameStop::Stop("menu \"" + getTag() + "\" has no pixels to test");
        return false;
    }
    // Always converted to the picture's own space, whatever space the touch rectangle uses,
    // because pixels are counted from the picture's corner.
    return PixelTest::isTransparent(*_pixelImage, _picture->convertToNodeSpace(point));
}

// A point counts when it lies in the touch rectangle, inside the parent if check_parent is set, on
// a pixel that is not transparent if ignore_transparent is set, and in none of the ignore
// rectangles. The cheap rectangle test comes first, so the pixels are read only for points on the
// menu.
bool CAlmightyMenu::hits(const engine::Vec2& point) const {
    engine::Vec2 q = toPictureSpace(point);
    if (!_touchRect.containsPoint(q)) {
        return false;
    }
    if (_checkParentRect && !_parentRect.containsPoint(_parentNode->convertToNodeSpace(point))) {
        return false;
    }
    if (_ignoreTransparent && isTransparentAt(point)) {
        return false;
    }
    for (const engine::Rect& rect : _ignoreRects) {
        if (rect.containsPoint(q)) {
            return false;
        }
    }
    return true;
}

// --- touches ------------------------------------------------------------------------------------

void CAlmightyMenu::procTouchBegan(const engine::Vec2& point, int touchId) {
    if (!_visible || !_enabled) {
        _pressedFromSelected = false;
        _touchId = -1;
        return;
    }
    // While one menu is dragged, only dragable menus react, as they are the ones that can be told
    // about the dragged one passing over.
    if (_onDraggingMenu != nullptr && !_dragable) {
        return;
    }
    if (_touchId == -1) {
        if (_dragable && _state == MENU_SELECTED) {
            // Remembered because the press overwrites the selected state; procTouchEnded needs it
            // to restore the selection when a drag ends outside the menu.
            _pressedFromSelected = true;
        }
        if (_state != MENU_NORMAL && !(_dragable && _state == MENU_SELECTED)) {
            return;
        }
        if (isLocked()) {
            _pressedFromSelected = false;
            return;
        }
        if (_checkParentRect && !_parentRect.containsPoint(_parentNode->convertToNodeSpace(point))) {
            return;
        }
        if (!hits(point)) {
            return;
        }
        // If another menu is being dragged, this one neither takes the touch nor looks pressed; it
        // only reports menuPressBegan. Its _touchId stays -1, so the report repeats with each
        // further call that hits it.
        if (_onDraggingMenu == nullptr) {
            _touchId = touchId;
            updateState(MENU_PRESSED);
            if (_dragable) {
                _onDraggingMenu = this;
            }
        }
        _ownerScene->menuPressBegan(this, getTag());
        return;
    }
    if (touchId != _touchId) {
        return;
    }
    if (_state == MENU_DISABLED) {
        _pressedFromSelected = false;
        _touchId = -1;
        return;
    }
    if (_state != MENU_PRESSED) {
        return;
    }
    // A finger still on the menu keeps the press. The owner hears of it again only during this
    // menu's own drag.
    if (!isLocked() && hits(point)) {
        if (_onDraggingMenu == this) {
            _ownerScene->menuPressBegan(this, getTag());
        }
        return;
    }
    // A drag goes on outside the menu's rectangle, so the press is kept until the touch ends.
    if (_onDraggingMenu == this) {
        return;
    }
    // An ordinary press that slides off is cancelled here: the touch is forgotten, so lifting the
    // finger later gives no click.
    _touchId = -1;
    updateState(MENU_NORMAL);
    if (_onDraggingMenu == nullptr) {
        _ownerScene->menuPressEnded(this, getTag());
    }
}

void CAlmightyMenu::procTouchEnded(const engine::Vec2& point, int touchId) {
    // A hidden menu never clicks. It can still report the end of a press, and a drag it was
    // leading is reset instead of being given an end position.
    if (!_visible) {
        _pressedFromSelected = false;
        _touchId = -1;
        if (_state == MENU_PRESSED && hits(point)) {
            updateState(MENU_NORMAL);
            _ownerScene->menuPressEnded(this, getTag());
            if (_onDraggingMenu == this) {
                _onDraggingMenu = nullptr;
                if (CItemDragStatus* drag = itemDragStatus()) {
                    drag->reset();
                }
            }
        }
        return;
    }
    if (touchId == _touchId && _state == MENU_PRESSED) {
        engine::Vec2 q = toPictureSpace(point);
        if (!_touchRect.containsPoint(q)) {
            if (_onDraggingMenu == this) {
                // A drag released outside the menu is no click, so the state from before the press
                // comes back.
                updateState(_pressedFromSelected ? MENU_SELECTED : MENU_NORMAL);
            }
        } else if (!_ignoreTransparent || !isTransparentAt(point)) {
            _touchId = -1;
            // A locked menu, or a touch that slipped when ignore_sliped_touch is set, ends the
            // press without a click.
            if (isLocked() || (_ignoreSlippedTouch && CBaseScene::isTouchSlipped())) {
                updateState(MENU_NORMAL);
            } else {
                // With subType 8 or any value that has bit 3 the menu stays selected after the
                // click; a menu that is not dragable then ignores new presses until its state is
                // set back.
                bool selectedAfterClick = (_record->subType & SELECTED_AFTER_CLICK_BIT) != 0;
                updateState(selectedAfterClick ? MENU_SELECTED : MENU_NORMAL);
                // During a drag the report is left to the block below, so the owner gets
                // menuPressEnded once and not twice.
                if (_onDraggingMenu != this) {
                    _ownerScene->menuPressEnded(this, getTag());
                }
                procMenu(true);
            }
        }
    }
    if (_onDraggingMenu == this) {
        _touchId = -1;
        _onDraggingMenu = nullptr;
        if (CItemDragStatus* drag = itemDragStatus()) {
            // The end position is stored before the owner is told, so it can already read where
            // the item was dropped.
            drag->setDragEndPos(point);
        }
        _ownerScene->menuPressEnded(this, getTag());
    }
    _pressedFromSelected = false;
}

// Also usable without a touch: it runs the owner's reaction to a click and leaves the menu's state
// alone.
void CAlmightyMenu::procMenu(bool playSound) {
    if (playSound) {
        if (CSoundManager* sound = CSoundManager::getInstance()) {
            sound->playEffect(_soundEffectPath, false, 1.0f);
        }
    }
    // The owner may drop this menu while it reacts, so it gets its own copy of the name.
    std::string name = getTag();
    _ownerScene->procMenu(name);
}
