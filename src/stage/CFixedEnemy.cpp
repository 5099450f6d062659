#include "stage/CFixedEnemy.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Node.h"
#include "stage/InGameObjectInfo.h"
#include "stage/UnitPicture.h"
#include "ui/CsbPlayer.h"
#include "ui/Shake.h"

namespace {
// Resource type 3 is a long block: its rectangle, widened by the player's radius, is what hurts.
constexpr int kBlockResType = 3;
constexpr int kAnimatedResType = 2;
} // namespace

CFixedEnemy::~CFixedEnemy() = default;

std::shared_ptr<CFixedEnemy> CFixedEnemy::createObject(std::shared_ptr<InGameObjectInfo> record,
                                                       CsbPlayer* picture) {
    auto unit = std::make_shared<CFixedEnemy>(record, picture);
    if (picture != nullptr) {
        picture->setScale(1.0f);
    }
    const engine::Vec2 position = UnitPicture::point(*record, 0);
    unit->setPosition(position);
    const engine::Rect box = UnitPicture::collisionBox(picture);
    if (record->resType == kBlockResType) {
        const float w = box.size.width;
        unit->setRect(position.x - w / 2.0f, position.y - w / 2.0f, w, box.size.height, false);
    } else {
        unit->setRadius(UnitPicture::squareSide(box) / 2.0f);
    }
    unit->enableCollisionCheck(true);
    unit->setRotation(record->rotation);
    return unit;
}

void CFixedEnemy::beginAction() {
    if (_csb != nullptr && _objectInfo != nullptr && _objectInfo->resType == kAnimatedResType) {
        _csb->play("idle", true);
    }
}

void CFixedEnemy::onButtonPushed() {
    engine::Node* root = _displayRoot;
    if (root == nullptr) {
        return;
    }
    // The enemy shakes, fades and stops hurting two seconds after the push; it stays on the map.
    root->setCascadeOpacityEnabled(true);
    root->runAction(Shake::actionWithDuration(2.0f, root->getPosition(), 4.0f));
    root->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.5f), engine::CallFunc::create([] { /* the push makes no sound */ }),
        engine::DelayTime::create(0.5f), engine::FadeOut::create(1.0f),
        engine::CallFunc::create([this] { enableCollisionCheck(false); })));
}
