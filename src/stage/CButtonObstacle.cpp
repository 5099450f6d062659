/*
 * Builds a floor button with a rectangular contact area and carries out its push. The area comes
 * from the map when it gives a size, otherwise from the picture. A contact switches collision
 * checks off, shows the pushed picture, plays a sound, pushes the linked units and last sends the
 * trigger message. resetButton() makes the button ready for another push.
 */
#include "stage/CButtonObstacle.h"

#include "app/CSoundManager.h"
#include "engine/scene/Node.h"
#include "framework/math/float4.h"
#include "stage/InGameManager.h"
#include "stage/InGameObjectInfo.h"
#include "stage/StageAssert.h"
#include "stage/UnitMessage.h"
#include "stage/UnitPicture.h"
#include "ui/CsbPlayer.h"

#include <string>

namespace {
// Resource type 2 is a plate whose picture stretches to the size the map gives it.
constexpr int kStretchedResType = 2;
constexpr int kSoundCount = 3;

// Places a named part at half the width and height, so a plate of 120 by 80 puts it at (60, 40).
// With resize off the part keeps its own size, as the two texts do. A picture without that part is
// left as it is.
void stretchPart(engine::Node* root, const char* name, float width, float height, bool resize) {
    engine::Node* node = root->getChildByName(name);
    if (node == nullptr) {
        return;
    }
    node->setPosition(width / 2.0f, height / 2.0f);
    if (resize) {
        node->setContentSize(engine::Size(width, height));
    }
}
} // namespace

CButtonObstacle::~CButtonObstacle() = default;

std::shared_ptr<CButtonObstacle> CButtonObstacle::createObject(std::shared_ptr<InGameObjectInfo> record,
                                                               CsbPlayer* picture) {
    // A button needs a key for linked units or a trigger key, otherwise its push would reach
    // nothing.
    STAGE_ASSERT(record->buttonKey >= 0 || !record->triggerKey.empty());
    auto unit = std::make_shared<CButtonObstacle>(record, picture);
    if (picture != nullptr) {
        picture->setScale(1.0f);
    }
    const engine::Vec2 position = UnitPicture::point(*record, 0);
    unit->setPosition(position);
    // One zero side is enough to set the map's size aside and take both sides from the picture.
    if (record->width == 0.0f || record->height == 0.0f) {
        const engine::Rect box = UnitPicture::collisionBox(picture);
        const float w = box.size.width;
        unit->setRect(position.x - w / 2.0f, position.y - w / 2.0f, w, box.size.height, true);
    } else {
        // The map's own rectangle, from the object's bottom-left corner.
        unit->setRect(position.x, position.y, record->width, record->height, true);
        engine::Node* root = picture != nullptr ? picture->getNode() : nullptr;
        if (root != nullptr && record->resType == kStretchedResType) {
            stretchPart(root, "img_button_pushed", record->width, record->height, true);
            stretchPart(root, "img_button_ready", record->width, record->height, true);
            stretchPart(root, "text_pushed", record->width, record->height, false);
            stretchPart(root, "text_ready", record->width, record->height, false);
        }
    }
    unit->enableCollisionCheck(true);
    return unit;
}

void CButtonObstacle::beginAction() {
    if (_csb != nullptr) {
        _csb->play("ready", false);
    }
}

// Turning the checks back on is what allows a new push; beginAction() changes only the picture.
void CButtonObstacle::resetButton() {
    if (_csb != nullptr) {
        _csb->play("ready", false);
    }
    enableCollisionCheck(true);
}

bool CButtonObstacle::checkCollision(const engine::Vec2& p) {
    // A button is never what the player collided with: its push is all it does.
    CUnitBase::checkCollision(p);
    return false;
}

void CButtonObstacle::didCollided() {
    // Pushed for good, until something resets it.
    enableCollisionCheck(false);
    if (_csb != nullptr) {
        _csb->play("pushed", false);
    }
    if (_objectInfo == nullptr) {
        // Key, type and trigger all come from the record, so without it the push ends with the
        // picture.
        return;
    }
    const int resType = _objectInfo->resType;
    // Types 0 to 2 have a sound: type 2 plays "button_object_2.mp3", type 3 stays silent.
    if (isSfxPlayable() && resType >= 0 && resType < kSoundCount) {
        CSoundManager::getInstance()->playEffect("button_object_" + std::to_string(resType) + ".mp3", false,
                                                 1.0f);
    }
    // Comes before the trigger test, so a button without a trigger key still pushes its linked
    // units.
    for (const std::shared_ptr<CUnitBase>& unit :
         InGameManager::getInstance()->getButtonLinkedUnits(_objectInfo->buttonKey)) {
        unit->onButtonPushed();
    }
    if (_objectInfo->triggerKey.empty()) {
        return;
    }
    // The message carries _rect, so the button must have the rectangle shape that createObject()
    // gives it.
    STAGE_ASSERT(_shape == SHAPE_RECT);
    auto message = UnitMessage::make("trigger_by_button");
    message->m_Args.Append(Util::Variant(getId()));
    message->m_Args.Append(Util::Variant(_objectInfo->triggerKey));
    // The rectangle travels as one value in the order x, y, width, height.
    message->m_Args.Append(
        Util::Variant(Math::float4(_rect.origin.x, _rect.origin.y, _rect.size.width, _rect.size.height)));
    UnitMessage::send(message);
}
