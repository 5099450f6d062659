/*
 * Builds the start marker from a map record, places it at the record's first point and starts its
 * "play" animation on beginAction.
 */
#include "stage/CStartPoint.h"

#include "stage/InGameObjectInfo.h"
#include "stage/UnitPicture.h"
#include "ui/CsbPlayer.h"

CStartPoint::~CStartPoint() = default;

std::shared_ptr<CStartPoint> CStartPoint::createObject(std::shared_ptr<InGameObjectInfo> record,
                                                       CsbPlayer* picture) {
    auto unit = std::make_shared<CStartPoint>(record, picture);
    unit->setPosition(UnitPicture::point(*record, 0));
    unit->setRadius(UnitPicture::collisionBox(picture).size.height / 2.0f);
    // Must follow construction, because the base constructor switches the check on.
    unit->enableCollisionCheck(false);
    return unit;
}

void CStartPoint::beginAction() {
    if (_csb != nullptr) {
        _csb->play("play", true);
    }
}
