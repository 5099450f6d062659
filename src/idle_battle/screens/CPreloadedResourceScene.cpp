/*
 * Answers requests for shared sprite frames out of tables kept by kind, rank or number. The
 * getters here turn their arguments into a table position, and a position outside the table gives
 * null instead of an error. init() fills the ad-skill list once from the sprite frame cache; those
 * frames are retained on loading and released in the destructor. The getters add no reference for
 * the caller, so a screen that keeps a frame beyond this popup's life has to retain it itself.
 */
#include "idle_battle/screens/CPreloadedResourceScene.h"

#include "app/CEnv.h"
#include "app/CGameStatus.h"
#include "app/GameStop.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "framework/util/StringUtil.h"

#include <string>

namespace {

// The ad skills' pictures, by skill; the skill bar's layout shows the same ones.
constexpr const char* kAdsSkillPicture = "idle_battle/battle/ads_skill_%d.png";

// The entry at index, or null when the list does not reach that far.
template <typename List> engine::SpriteFrame* entryOrNull(const List& list, int index) {
    // The negative test has to come first: cast to size_t, -1 would turn into a huge number.
    if (index < 0 || static_cast<size_t>(index) >= list.size()) {
        return nullptr;
    }
    return list[static_cast<size_t>(index)];
}

// The column of an equipment kind in the tables kept per kind; -1 for any other kind.
int equipmentColumn(enItemType type) {
    // The -1 for other kinds can be passed straight to entryOrNull, which answers null for it.
    if (type < ITEM_TYPE_FIRST_EQUIPMENT || type > ITEM_TYPE_LAST_EQUIPMENT) {
        return -1;
    }
    return type - ITEM_TYPE_FIRST_EQUIPMENT;
}

} // namespace

CPreloadedResourceScene* CPreloadedResourceScene::create() {
    auto* scene = new CPreloadedResourceScene();
    if (!scene->init()) {
        delete scene;
        return nullptr;
    }
    // After autorelease the caller holds no reference of its own, so the popup has to be added to
    // a parent or retained to survive.
    scene->autorelease();
    return scene;
}

CPreloadedResourceScene::CPreloadedResourceScene() {
    CGameStatus* status = CEnv::getInstance()->getGameStatus();
    _gameDetails = status != nullptr ? status->_gameDetails.get() : nullptr;
}

CPreloadedResourceScene::~CPreloadedResourceScene() {
    // Balances the retain in loadAdsSkillFrames; only frames in this list were retained here.
    for (engine::SpriteFrame* frame : _adsSkillFrames) {
        frame->release();
    }
}

bool CPreloadedResourceScene::init() {
    if (!CBasePopupScene::init()) {
        return false;
    }
    needNotTouchListener();
    loadAdsSkillFrames();
    return true;
}

void CPreloadedResourceScene::loadAdsSkillFrames() {
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    for (int skill = 0; skill < ADS_SKILL_COUNT; ++skill) {
        engine::SpriteFrame* frame = cache->getSpriteFrameByName(formatA(kAdsSkillPicture, skill));
        // Stopping at the first gap keeps list position equal to skill number. If picture 2 is
        // missing, the list holds skills 0 and 1, and asking for 2 or 3 gives null.
        if (frame == nullptr) {
            // The later skills keep their layout's pictures.
            return;
        }
        frame->retain();
        _adsSkillFrames.push_back(frame);
    }
}

void CPreloadedResourceScene::createSpriteFrameVector() {}

engine::SpriteFrame* CPreloadedResourceScene::getItemSpriteFrame(enItemType type, enItemRank rank,
                                                                 int index) const {
    // Tested before the kind, so too high a rank stops the game even for a kind that has no
    // column.
    if (rank > ITEM_RANK_6) {
        GameStop::Stop("item rank " + std::to_string(rank) + " is above the highest rank");
        return nullptr;
    }
    const int column = equipmentColumn(type);
    if (column < 0) {
        return nullptr;
    }
    switch (rank) {
    case ITEM_RANK_0:
    case ITEM_RANK_1:
    case ITEM_RANK_2:
        return entryOrNull(_lowRankItemFrames[static_cast<size_t>(column)], index);
    case ITEM_RANK_3:
    case ITEM_RANK_5:
        return entryOrNull(_midRankItemFrames[static_cast<size_t>(column)], index);
    case ITEM_RANK_4:
    case ITEM_RANK_6:
        if (index < 0 || index >= kHighRankPictureCount) {
            return nullptr;
        }
        // This table is indexed by picture first and column second, the reverse of the two above.
        return _highRankItemFrames[static_cast<size_t>(index)][static_cast<size_t>(column)];
    default:
        return nullptr;
    }
}

engine::SpriteFrame* CPreloadedResourceScene::getEmptyItemSpriteFrame(enItemType type) const {
    return entryOrNull(_emptyItemFrames, equipmentColumn(type));
}

// The equipment position serves directly as the column, without the conversion that a kind needs.
engine::SpriteFrame* CPreloadedResourceScene::getEmptyItemSpriteFrame(enEquipmentIndex index) const {
    return entryOrNull(_emptyItemFrames, index);
}

engine::SpriteFrame* CPreloadedResourceScene::getItemRankBgSpriteFrame(enItemRank rank) const {
    return entryOrNull(_rankBgFrames, rank);
}

engine::SpriteFrame* CPreloadedResourceScene::getEmptyRelicSpriteFrame(int index) const {
    return entryOrNull(_emptyRelicFrames, index);
}

engine::SpriteFrame* CPreloadedResourceScene::getRelicSpriteFrame(int index) const {
    return entryOrNull(_relicFrames, index);
}

engine::SpriteFrame* CPreloadedResourceScene::getAdsSkillSpriteFrame(int index) const {
    return entryOrNull(_adsSkillFrames, index);
}
