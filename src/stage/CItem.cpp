/*
 * Places a round pick-up, loops its idle animation and handles its single contact. The resource
 * type serves as the item's kind and selects both the sound and the message text.
 */
#include "stage/CItem.h"

#include "app/CSoundManager.h"
#include "stage/InGameObjectInfo.h"
#include "stage/StageAssert.h"
#include "stage/UnitMessage.h"
#include "stage/UnitPicture.h"
#include "ui/CsbPlayer.h"

#include <string>

CItem::~CItem() = default;

std::shared_ptr<CItem> CItem::createObject(std::shared_ptr<InGameObjectInfo> record, CsbPlayer* picture) {
    auto unit = std::make_shared<CItem>(record, picture);
    if (picture != nullptr) {
        picture->setScale(1.0f);
    }
    unit->setPosition(UnitPicture::point(*record, 0));
    unit->setRadius(UnitPicture::squareSide(UnitPicture::collisionBox(picture)) / 2.0f);
    unit->enableCollisionCheck(true);
    unit->setRotation(record->rotation);
    return unit;
}

void CItem::beginAction() {
    if (_csb != nullptr) {
        _csb->play("idle", true);
    }
}

void CItem::didCollided() {
    // An item is picked up once.
    enableCollisionCheck(false);
    if (_csb != nullptr) {
        _csb->play("got", false);
    }
    // Without a record the kind is -1, which falls outside the known range.
    const int kind = _objectInfo != nullptr ? _objectInfo->resType : -1;
    // The test relies on the item kinds being consecutive numbers from extra score to extra time.
    const bool known = kind >= IN_GAME_ITEM_EXTRA_SCORE && kind <= IN_GAME_ITEM_EXTRA_TIME;
    STAGE_ASSERT(known);
    if (known) {
        CSoundManager::getInstance()->playEffect("item_" + std::to_string(kind) + ".mp3", false, 1.0f);
    }
    // Sent for an unknown kind too, which only goes without a sound. The kind travels as text, so
    // kind 1 is sent as "1".
    auto message = UnitMessage::make("TRIGGER");
    message->m_Args.Append(Util::Variant("item"));
    message->m_Args.Append(Util::Variant(std::to_string(kind)));
    UnitMessage::send(message);
}
