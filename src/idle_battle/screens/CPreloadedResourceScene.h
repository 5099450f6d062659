#pragma once

#include "idle_battle/constants/ItemTypes.h"
#include "idle_battle/framework/CBasePopupScene.h"
#include "idle_battle/model/GameDetails.h"

#include <array>
#include <vector>

namespace engine {
class SpriteFrame;
}

// An invisible popup of the hub that holds the sprite frames the item and skill screens share: item
// pictures by kind, rank and picture number, rank backgrounds, empty-slot pictures, relic pictures and
// the ad-skill pictures. Screens ask it for a frame instead of loading their own. Only the four
// ad-skill pictures are loaded; every other lookup answers null and the asking screen keeps the
// picture it has.
class CPreloadedResourceScene : public CBasePopupScene {
public:
    static constexpr int kHighRankPictureCount = 13;

    static CPreloadedResourceScene* create();
    ~CPreloadedResourceScene() override;

    bool init() override;

    // Deliberately empty: the picture names of the item, rank, slot and relic tables are not settled.
    void createSpriteFrameVector();

    engine::SpriteFrame* getBlankItemSpriteFrame() const { return _blankItemFrame; }
    // Ranks 0-2 read the low-rank pictures, 3 and 5 the middle ones, 4 and 6 the high ones; a rank
    // above 6 stops the game. Null for anything the tables do not hold.
    engine::SpriteFrame* getItemSpriteFrame(enItemType type, enItemRank rank, int index) const;
    engine::SpriteFrame* getEmptyItemSpriteFrame(enItemType type) const;
    engine::SpriteFrame* getEmptyItemSpriteFrame(enEquipmentIndex index) const;
    engine::SpriteFrame* getItemRankBgSpriteFrame(enItemRank rank) const;
    engine::SpriteFrame* getEmptyRelicSpriteFrame(int index) const;
    engine::SpriteFrame* getRelicSpriteFrame(int index) const;
    engine::SpriteFrame* getAdsSkillSpriteFrame(int index) const;

protected:
    CPreloadedResourceScene();

private:
    using FrameList = std::vector<engine::SpriteFrame*>;

    // The pictures of the ad skills, held for as long as the pane lives.
    void loadAdsSkillFrames();

    GameDetails* _gameDetails = nullptr;
    engine::SpriteFrame* _blankItemFrame = nullptr;
    std::array<engine::SpriteFrame*, ITEM_RANK_COUNT> _rankBgFrames{};
    std::array<engine::SpriteFrame*, EQUIPMENT_TYPE_COUNT> _emptyItemFrames{};
    std::array<FrameList, EQUIPMENT_TYPE_COUNT> _lowRankItemFrames;
    std::array<FrameList, EQUIPMENT_TYPE_COUNT> _midRankItemFrames;
    std::array<std::array<engine::SpriteFrame*, EQUIPMENT_TYPE_COUNT>, kHighRankPictureCount>
        _highRankItemFrames{};
    FrameList _emptyRelicFrames;
    FrameList _relicFrames;
    FrameList _adsSkillFrames;
};
