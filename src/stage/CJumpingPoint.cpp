#include "stage/CJumpingPoint.h"

#include "stage/InGameObjectInfo.h"
#include "stage/StageAssert.h"
#include "stage/UnitPicture.h"
#include "ui/CsbPlayer.h"

namespace {
constexpr float kPadScale = 0.6f;
} // namespace

CJumpingPoint::CJumpingPoint(std::shared_ptr<InGameObjectInfo> record, CsbPlayer* picture,
                             CsbPlayer* landingPicture)
    : CUnitBase(std::move(record), picture), _landingCsb(landingPicture) {}

CJumpingPoint::~CJumpingPoint() = default;

std::shared_ptr<CJumpingPoint> CJumpingPoint::createObject(std::shared_ptr<InGameObjectInfo> record,
                                                           CsbPlayer* picture, CsbPlayer* landingPicture) {
    auto unit = std::make_shared<CJumpingPoint>(record, picture, landingPicture);
    for (CsbPlayer* p : {picture, landingPicture}) {
        if (p != nullptr) {
            // The layout's root is scaled, not the picture's layer, which would scale about the
            // window's centre and move the pad away from its point.
            p->getNode()->setScale(kPadScale);
        }
    }
    const engine::Vec2 position = UnitPicture::point(*record, 0);
    unit->setPosition(position);
    if (landingPicture != nullptr && UnitPicture::hasPoint(*record, 1)) {
        landingPicture->setPosition(record->points[1]);
        landingPicture->play("play", true);
    }
    const engine::Rect box = UnitPicture::collisionBox(picture);
    const float w = box.size.width * kPadScale;
    const float h = box.size.height * kPadScale;
    unit->setRect(position.x - w / 2.0f, position.y - w / 2.0f, w, h, true);
    // A pad without its landing point would carry the player nowhere: it stays harmless.
    const bool usable = UnitPicture::hasPoint(*record, 1);
    STAGE_ASSERT(usable);
    unit->enableCollisionCheck(usable);
    if (usable) {
        unit->setRotation(UnitPicture::pathRotation(*record));
    }
    return unit;
}

void CJumpingPoint::didCollided() {
    if (_csb != nullptr) {
        _csb->play("do", false);
    }
}
