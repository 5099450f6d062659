/*
 * Keeps a portal's entry and exit in step between its record and its two pictures. The record's
 * points 0 and 1 hold the positions, and the portal collides only when the exit point exists. A
 * portal opened during play gets its exit from setDestinationPosition() and is then switched on by
 * showPortal().
 */
#include "stage/CFixedPortal.h"

#include "stage/InGameObjectInfo.h"
#include "stage/StageAssert.h"
#include "stage/UnitPicture.h"
#include "ui/CsbPlayer.h"

CFixedPortal::CFixedPortal(std::shared_ptr<InGameObjectInfo> record, CsbPlayer* picture,
                           CsbPlayer* destinationPicture)
    : CUnitBase(std::move(record), picture), _destinationCsb(destinationPicture) {}

CFixedPortal::~CFixedPortal() = default;

std::shared_ptr<CFixedPortal> CFixedPortal::createObject(std::shared_ptr<InGameObjectInfo> record,
                                                         CsbPlayer* picture, CsbPlayer* destinationPicture) {
    auto unit = std::make_shared<CFixedPortal>(record, picture, destinationPicture);
    for (CsbPlayer* p : {picture, destinationPicture}) {
        if (p != nullptr) {
            p->setScale(1.0f);
        }
    }
    unit->setPosition(UnitPicture::point(*record, 0));
    if (destinationPicture != nullptr && UnitPicture::hasPoint(*record, 1)) {
        destinationPicture->setPosition(record->points[1]);
    }
    unit->setRadius(UnitPicture::squareSide(UnitPicture::collisionBox(picture)) / 2.0f);
    // A portal without its exit would carry the player nowhere: it stays harmless.
    const bool usable = UnitPicture::hasPoint(*record, 1);
    STAGE_ASSERT(usable);
    unit->enableCollisionCheck(usable);
    unit->setRotation(record->rotation);
    return unit;
}

void CFixedPortal::beginAction() {
    for (CsbPlayer* p : {_csb, _destinationCsb}) {
        if (p != nullptr) {
            p->play(true);
        }
    }
}

void CFixedPortal::showPortal(bool show, const engine::Vec2& point) {
    if (show && _objectInfo != nullptr) {
        // The entry is written back to the record, so that it agrees with the place where the
        // portal is shown.
        if (_objectInfo->points.empty()) {
            _objectInfo->points.push_back(point);
        } else {
            _objectInfo->points[0] = point;
        }
        setPosition(point);
    }
    setVisible(show);
    // The exit is tested at this moment, so it must be set before the portal is shown; setting it
    // later does not turn collisions on.
    enableCollisionCheck(show && _objectInfo != nullptr && UnitPicture::hasPoint(*_objectInfo, 1));
    if (_destinationCsb != nullptr) {
        _destinationCsb->setVisible(show);
    }
}

void CFixedPortal::setDestinationPosition(const engine::Vec2& point) {
    if (_objectInfo != nullptr) {
        if (_objectInfo->points.size() < 2) {
            _objectInfo->points.resize(2, point);
        }
        _objectInfo->points[1] = point;
    }
    if (_destinationCsb != nullptr) {
        _destinationCsb->setPosition(point);
    }
}

// Reads the exit picture, not the record, and gives a zero vector without that picture.
engine::Vec2 CFixedPortal::getDestinationPosition() const {
    return _destinationCsb != nullptr ? _destinationCsb->getPosition() : engine::Vec2();
}
