#include "stage/NeutralObject.h"

#include "stage/InGameObjectInfo.h"
#include "stage/UnitPicture.h"
#include "ui/CsbPlayer.h"

namespace {
// Resource type 0 faces along its path; the others take the map's rotation.
constexpr int kPathFacingResType = 0;
} // namespace

NeutralObject::~NeutralObject() = default;

std::shared_ptr<NeutralObject> NeutralObject::createObject(std::shared_ptr<InGameObjectInfo> record,
                                                           CsbPlayer* picture) {
    auto unit = std::make_shared<NeutralObject>(record, picture);
    if (picture != nullptr) {
        picture->setScale(1.0f);
    }
    unit->setPosition(UnitPicture::point(*record, 0));
    unit->enableCollisionCheck(false);
    // With a single point there is nothing to face; the map's rotation stands in.
    const bool facesPath = record->resType == kPathFacingResType && UnitPicture::hasPoint(*record, 1);
    unit->setRotation(facesPath ? UnitPicture::pathRotation(*record) : record->rotation);
    return unit;
}

void NeutralObject::beginAction() {
    if (_csb != nullptr) {
        _csb->play("idle", true);
    }
}
