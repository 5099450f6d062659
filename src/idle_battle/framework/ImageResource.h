#pragma once

#include "engine/base/Color4B.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "idle_battle/framework/ResourceBase.h"

#include <cstdint>
#include <string>

// The kind of element an image record describes; the numbers are those written in record files.
enum enResourceType : int32_t {
    RESOURCE_SPRITE = 0,
    RESOURCE_SPRITE_FRAME = 1,
    RESOURCE_SCALE9_SPRITE = 2,
    RESOURCE_MENU = 3,
    RESOURCE_MENU_WITHOUT_PICTURE = 4,
    RESOURCE_SPRITE_ANIMATION = 5,
    RESOURCE_SCROLL_VIEW = 6,
    RESOURCE_LIST_VIEW = 7,
    RESOURCE_LIST_ITEM = 8,
    RESOURCE_LAYER_COLOR = 9,
    RESOURCE_PROGRESS_TIMER = 10,
    RESOURCE_TOGGLE = 11,
    RESOURCE_DRAG_OBJECT = 12,
    RESOURCE_TRANSPARENT_OBJECT = 13,
    RESOURCE_GAME_DETAIL_INFO = 14,
    RESOURCE_PARTICLE = 15,
    RESOURCE_LABEL = 16,
    RESOURCE_SPRITE_SHEET = 17,
    RESOURCE_FILE_PATH = 18,
};

// One element of an idle-battle screen: where it sits, what kind it is and the options of its kind.
// Scenes turn these into nodes and file them by name; menus, drag objects and value placeholders
// keep a copy of their own.
class ImageResource : public ResourceBase {
public:
    engine::Vec2 position{0.0f, 0.0f};
    engine::Vec2 anchor{0.5f, 0.5f};
    int32_t zOrder = 0;
    float rotation = 0.0f;
    engine::Vec2 scale{1.0f, 1.0f};
    bool hidden = false;
    int32_t type = RESOURCE_SPRITE;
    int32_t subType = 0;
    std::string initialInfo;
    std::string parentName;
    std::string soundKey;
    std::string batchNodeName;
    engine::Size contentSize;
    engine::Size scrollContainerSize;
    engine::Size scrollViewSize;
    std::string scrollDirection = "vertical";
    engine::Size listViewSize;
    std::string listDirection = "horizontal";
    float listItemsMargin = 0.0f;
    engine::Size listItemSize;
    std::string toggleFirstName;
    std::string toggleSecondName;
    float toggleFirstDuration = 0.0f;
    float toggleSecondDuration = 0.0f;
    engine::Vec2 destinationPos{0.0f, 0.0f};
    engine::Vec2 dragScaleFactor{0.0f, 0.0f};
    // A label without a font of its own takes the regular weight of the font the game ships, which
    // covers Latin and Hangul.
    std::string fontFile = "fonts/NanumSquareRoundR.ttf";
    int32_t fontSize = 20;
    engine::Color4B textColor{0, 0, 0, 255};
    int32_t hAlignment = 1;
    int32_t vAlignment = 1;
};
