/*
 * Places a round goal at the record's first point, loops its animation and reports the first
 * contact by a message.
 */
#include "stage/CClearPoint.h"

#include "stage/InGameObjectInfo.h"
#include "stage/UnitMessage.h"
#include "stage/UnitPicture.h"
#include "ui/CsbPlayer.h"

CClearPoint::~CClearPoint() = default;

std::shared_ptr<CClearPoint> CClearPoint::createObject(std::shared_ptr<InGameObjectInfo> record,
                                                       CsbPlayer* picture) {
    auto unit = std::make_shared<CClearPoint>(record, picture);
    unit->setPosition(UnitPicture::point(*record, 0));
    // The radius is half the height of the picture's box: a box 120 high gives 60.
    unit->setRadius(UnitPicture::collisionBox(picture).size.height / 2.0f);
    unit->enableCollisionCheck(true);
    return unit;
}

void CClearPoint::beginAction() {
    if (_csb != nullptr) {
        _csb->play("play", true);
    }
}

void CClearPoint::didCollided() {
    // The goal reports once.
    enableCollisionCheck(false);
    // The message holds one argument, the name "clear_point", which tells this trigger from
    // others.
    auto message = UnitMessage::make("TRIGGER");
    message->m_Args.Append(Util::Variant("clear_point"));
    UnitMessage::send(message);
}
