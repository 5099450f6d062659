/*
 * Turns ids, numbers and colour codes into display text, colours, grid positions and resource
 * paths, and walks node trees to fill in labels or flatten containers. Colour text runs through
 * one hexadecimal parser, which the named and difficulty colours feed from the constants table.
 * The state kept between calls is two maps of named colours, filled on first use, so the constants
 * must be loaded before a named colour is asked for. The centred grid works out its top-left cell
 * and leaves the rest to the variant that starts there.
 */
#include "ui/UiUtil.h"

#include "data/DataUiStringList.h"
#include "data/ResourceManager.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Widget.h"
#include "framework/util/StringUtil.h"
#include "stage/InGameObjectInfo.h"
#include "ui/UiAssert.h"

#include <cinttypes>
#include <cstdlib>

namespace {

// Indexed by the value of CommonColor, so the order here must follow the enum: a name added to one
// needs its place in the other and in the loop that fills the caches.
const char* const kCommonColorNames[] = {"WHITE", "BLACK",  "GRAY", "RED", "YELLOW",
                                         "GREEN", "ORANGE", "BLUE", "SKY"};

// The number must lie in 0..8, since it indexes the name table unchecked; 8 reads the constant
// COLOR_CODE_SKY.
std::string commonColorText(int color) {
    return ResourceManager::GetConstantString(formatA("COLOR_CODE_%s", kCommonColorNames[color]))
        .AsStdString();
}

// Parsing stops at the first character that is not a hexadecimal digit, and text that starts with
// none gives 0. The colour codes therefore carry no leading "#", which would turn them black.
int32_t parseHex(const std::string& text) {
    return static_cast<int32_t>(std::strtol(text.c_str(), nullptr, 16));
}

// The named colours are read once for the life of the process; a name outside the nine logs and
// yields the zero colour, which is kept under that name.
template <class Colour, class Parse>
Colour cachedCommonColor(std::map<CommonColor, Colour>& cache, CommonColor color, Parse parse) {
    // An empty map marks the first call. All nine names are filled together, so a later miss can
    // only mean a value outside the enum.
    if (cache.empty()) {
        for (int i = COMMON_COLOR_WHITE; i <= COMMON_COLOR_SKY; ++i) {
            cache[static_cast<CommonColor>(i)] = parse(commonColorText(i));
        }
    }
    const auto found = cache.find(color);
    if (found != cache.end()) {
        return found->second;
    }
    UI_ASSERT(false, "unknown common colour");
    Colour none;
    none.r = none.g = none.b = 0;
    // Color3B has no alpha member, so this branch is compiled for Color4B alone; there the
    // fallback is fully transparent, not opaque black.
    if constexpr (requires { none.a; }) {
        none.a = 0;
    }
    // Stored so that the next request for the same unknown value is found above and does not reach
    // the assertion again.
    cache[color] = none;
    return none;
}

bool isLabel(engine::Node* node) {
    return dynamic_cast<engine::ui::Text*>(node) != nullptr;
}

} // namespace

// Commas go in from the right end. "-1234567" becomes "-1234,567" and then "-1,234,567".
std::string UiUtil::convertNumberToStringWithComma(int64_t value) {
    std::string text = formatA("%" PRId64, value);
    // The sign is not a digit: grouping counts the digits only, so -123 stays -123.
    const size_t firstDigit = (!text.empty() && text[0] == '-') ? 1 : 0;
    const size_t digits = text.size() - firstDigit;
    if (digits < 4) {
        return text;
    }
    // Each insertion lies to the right of the digits still to be grouped, so their positions stay
    // valid. The strict comparison stops "123456" at "123,456" instead of putting a comma before
    // the first digit.
    for (size_t pos = text.size(); pos > firstDigit + 3; pos -= 3) {
        text.insert(pos - 3, 1, ',');
    }
    return text;
}

// tm_mday counts whole elapsed days from 0, not a day of the month: 1 day, 2 hours, 3 minutes and
// 4 seconds give "26:03:04". Months and years are not read.
std::string UiUtil::createRecordTimeString(const tm& duration) {
    if (duration.tm_mday >= 1) {
        return formatA("%02d:%02d:%02d", duration.tm_mday * 24 + duration.tm_hour, duration.tm_min,
                       duration.tm_sec);
    }
    if (duration.tm_hour >= 1) {
        return formatA("%02d:%02d:%02d", duration.tm_hour, duration.tm_min, duration.tm_sec);
    }
    // Below one hour the hours are left out: 5 minutes 7 seconds give "05:07".
    return formatA("%02d:%02d", duration.tm_min, duration.tm_sec);
}

// The list is appended to, not cleared, and a label comes before the labels nested in it.
void UiUtil::getLabels(engine::Node* node, std::vector<engine::Node*>& labels) {
    if (node == nullptr) {
        return;
    }
    for (engine::Node* child : node->getChildren()) {
        if (isLabel(child)) {
            labels.push_back(child);
        }
        getLabels(child, labels);
    }
}

void UiUtil::autoInstallConstLabel(engine::Node* node) {
    const ResourceManager* resources = CSingletonBase<ResourceManager>::getInstance();
    // Without the string table the labels keep the text that they already have.
    if (resources->m_DataUiStringList == nullptr) {
        return;
    }
    const auto& table = resources->m_DataUiStringList->List;
    std::vector<engine::Node*> labels;
    getLabels(node, labels);
    for (engine::Node* label : labels) {
        const int index = table.FindIndex(Util::String(label->getName().c_str()));
        if (index != -1) {
            // The static_cast relies on getLabels, which collects only nodes that passed the
            // dynamic_cast in isLabel. Labels whose name is no key are left as they are.
            static_cast<engine::ui::Text*>(label)->setString(table.ValueAtIndex(index)->getExplain());
        }
    }
}

std::string UiUtil::getGameModeName(GameMode mode) {
    return ResourceManager::GetUiString(formatA("GAME_MODE_TITLE_%d", mode));
}

std::string UiUtil::getDifficultyName(StageDifficulty difficulty) {
    return ResourceManager::GetUiString(formatA("UI_DIFFICULTY_%d", difficulty));
}

// The difficulty serves as the index into the constant array, so the array's order must follow the
// enum.
std::string UiUtil::getColorCodeByDifficuly(StageDifficulty difficulty) {
    return ResourceManager::GetConstantStringArray("DIFFICULTY_COLOR_CODE", difficulty).AsStdString();
}

engine::Color4B UiUtil::getColor4bByDifficuly(StageDifficulty difficulty) {
    return convertHexStringToColor4B(getColorCodeByDifficuly(difficulty));
}

// Takes red, green and blue from the low 24 bits: "FF8000" gives (255, 128, 0). Higher bits are
// masked off.
engine::Color3B UiUtil::convertHexStringToColor3B(const std::string& text) {
    const int32_t value = parseHex(text);
    return engine::Color3B(uint8_t((value >> 16) & 0xFF), uint8_t((value >> 8) & 0xFF),
                           uint8_t(value & 0xFF));
}

engine::Color4B UiUtil::convertHexStringToColor4B(const std::string& text) {
    const engine::Color3B rgb = convertHexStringToColor3B(text);
    return engine::Color4B(rgb.r, rgb.g, rgb.b, 255);
}

// This map and the one of the Color4B variant are separate, and each reads the nine constants on
// its own first use.
engine::Color3B UiUtil::getCommonColor3B(CommonColor color) {
    static std::map<CommonColor, engine::Color3B> cache;
    return cachedCommonColor(cache, color, convertHexStringToColor3B);
}

engine::Color4B UiUtil::getCommonColor4B(CommonColor color) {
    static std::map<CommonColor, engine::Color4B> cache;
    return cachedCommonColor(cache, color, convertHexStringToColor4B);
}

// Finds the position of cell (0, 0) so that cells and gaps together are centred. With centre (0,
// 0), 2 rows by 3 columns, cells of 100 x 50, anchor (0.5, 0.5) and gaps of 10, the base is (-110,
// 30): the columns lie at -110, 0 and 110, the rows at 30 and -30.
void UiUtil::calculateSpritePositionsFromCenter(engine::Vec2 center, engine::Vec2 count,
                                                engine::Size cellSize, engine::Vec2 anchor, engine::Size gap,
                                                GridPositions& out) {
    const float rows = count.x;
    const float columns = count.y;
    engine::Vec2 base;
    base.x = center.x - cellSize.width * (columns / 2 - anchor.x) - (columns - 1) * gap.width / 2;
    base.y = center.y + cellSize.height * (rows / 2 - anchor.y) + (rows - 1) * gap.height / 2;
    calculateSpritePositionsFromBasePos(base, count, cellSize, anchor, gap, out);
}

// The anchor is not used here, because base already is the anchored position of the first cell.
// The y axis points up, so later rows get smaller y values.
void UiUtil::calculateSpritePositionsFromBasePos(engine::Vec2 base, engine::Vec2 count, engine::Size cellSize,
                                                 engine::Vec2, engine::Size gap, GridPositions& out) {
    for (int r = 0; float(r) < count.x; ++r) {
        for (int c = 0; float(c) < count.y; ++c) {
            const engine::Vec2 position(base.x + c * (cellSize.width + gap.width),
                                        base.y - r * (cellSize.height + gap.height));
            // emplace keeps an entry that already exists, so a map reused for another grid must be
            // cleared by the caller first.
            out.emplace(GridCell(r, c), position);
        }
    }
}

// Inner widgets are searched in turn, and an empty plain node is removed. A plain node that holds
// a widget is replaced by that widget, which takes over its place in the parent.
void UiUtil::removeNodesInWidget(engine::ui::Widget* widget) {
    if (widget == nullptr || widget->getChildren().empty()) {
        return;
    }
    // The loop adds and removes children of this widget, so it walks a copy of the list.
    const std::vector<engine::Node*> children(widget->getChildren().begin(), widget->getChildren().end());
    for (engine::Node* child : children) {
        if (auto* inner = dynamic_cast<engine::ui::Widget*>(child)) {
            removeNodesInWidget(inner);
            continue;
        }
        // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): a node's children are never null
        if (child->getName().find("_loop") != std::string::npos) {
            // A plain node with "_loop" in its name stays, with everything below it.
            continue;
        }
        if (child->getChildren().empty()) {
            child->removeFromParent();
            continue;
        }
        // The lift below takes the front child alone, so a plain container must hold exactly one.
        UI_ASSERT(child->getChildren().size() == 1, "a plain node holds more than one child");
        auto* moved = dynamic_cast<engine::ui::Widget*>(child->getChildren().front());
        if (moved == nullptr) {
            // Nothing to lift: the plain node stays where the layout put it.
            UI_ASSERT(false, "the first child of a plain node is not a widget");
            continue;
        }
        // Holds the widget while it has no parent; the autorelease after addChild gives this
        // reference back.
        moved->retain();
        moved->removeFromParent();
        // The widget takes over the container's scale and offset: at (10, 5) inside a container at
        // (100, 50) it lands at (110, 55).
        moved->setScaleX(child->getScaleX());
        moved->setScaleY(child->getScaleY());
        moved->setPosition(moved->getPosition() + child->getPosition());
        widget->addChild(moved, child->getLocalZOrder());
        moved->autorelease();
        child->removeFromParent();
        // The lifted widget is not in the copied list, so its own children have to be visited
        // here.
        removeNodesInWidget(moved);
    }
}

std::string UiUtil::getTileMetaInfoPath(GameMode mode) {
    if (mode == 0 || mode == 1) {
        return "background/adventure/aa_bg_64x64_metainfo.png";
    }
    UI_ASSERT(false, "unknown game mode");
    return std::string();
}

std::string UiUtil::getSpellIconPath(enSpellName spell) {
    return formatA("in_game/image/spell/spell_%d.png", int(spell));
}

std::string UiUtil::getSpellLockedIconPath(enSpellName spell) {
    return formatA("in_game/image/spell/locked_spell_%d.png", int(spell));
}

// The type picks the family of layouts and resType the number within it; start and clear points
// have one layout each and ignore the number. info is read at once and must not be null.
std::string UiUtil::getInGameObjectCsbPath(std::shared_ptr<InGameObjectInfo> info) {
    const int res = info->resType;
    switch (info->type) {
    case OBJECT_TYPE_START_POINT:
        return "game_object/enemy_departure.csb";
    case OBJECT_TYPE_CLEAR_POINT:
        return "game_object/enemy_destination_normal.csb";
    case OBJECT_TYPE_ITEM:
        return formatA("game_object/item_%d.csb", res);
    case OBJECT_TYPE_FIXED_PORTAL:
        return formatA("game_object/portal/portal_src_%d.csb", res);
    case OBJECT_TYPE_JUMP_POINT:
        return formatA("game_object/jump_point/jump_point_%d.csb", res);
    case OBJECT_TYPE_PATROL_ENEMY:
    case OBJECT_TYPE_MOVING_ENEMY:
        return formatA("game_object/moving_enemy_%d.csb", res);
    case OBJECT_TYPE_FIXED_ENEMY:
        return formatA("game_object/fixed_enemy/fixed_enemy_%d.csb", res);
    case OBJECT_TYPE_WEAPON_ENEMY:
        return formatA("game_object/character_%d.csb", res);
    case OBJECT_TYPE_BUTTON:
        return formatA("game_object/button/button_%d.csb", res);
    case OBJECT_TYPE_LASER_ENEMY:
        return formatA("game_object/laser_enemy/laser_enemy_%d.csb", res);
    case OBJECT_TYPE_NEUTRAL_OBJECT:
        return formatA("game_object/neutral_object/neutral_object_%d.csb", res);
    default:
        UI_ASSERT(false, "no layout for this object type");
        return std::string();
    }
}

// The second layout of objects that come in two places: a portal's exit and a jump point's landing
// spot. An empty string means that the type has none.
std::string UiUtil::getInGameObjectSubCsbPath(std::shared_ptr<InGameObjectInfo> info) {
    if (info->type == OBJECT_TYPE_FIXED_PORTAL) {
        return formatA("game_object/portal/portal_dst_%d.csb", info->resType);
    }
    if (info->type == OBJECT_TYPE_JUMP_POINT) {
        return formatA("game_object/jump_point/landing_point_%d.csb", info->resType);
    }
    return std::string();
}

std::string UiUtil::getInGameBulletCsbPath(std::shared_ptr<InGameObjectInfo> info) {
    if (info->type == OBJECT_TYPE_WEAPON_ENEMY) {
        return formatA("game_object/bullet_%d.csb", info->resType);
    }
    return std::string();
}

std::string UiUtil::getPlayerCsbPath(enCharacterName character) {
    const int c = int(character);
    if (c >= 0 && c <= 5) {
        return formatA("game_object/cha_%d.csb", c);
    }
    UI_ASSERT(false, "unknown character");
    return std::string();
}

// Unlike an unknown character, an index outside 0..4 is answered with an empty path and no
// assertion.
std::string UiUtil::getEnemyFootHoldPath(int index) {
    if (index >= 0 && index <= 4) {
        return formatA("sprite/GameObject/foothold_%d.png", index);
    }
    return std::string();
}

// This picture and the four after it are the same for all indices, so the argument is ignored.
std::string UiUtil::getEnemyFootHoldBgPath(int) {
    return "sprite/GameObject/foothold_bottom.png";
}

std::string UiUtil::getEnemyProgressBgPath(int) {
    return "sprite/GameObject/attack_progress_bg.png";
}

std::string UiUtil::getEnemyProgressTopBgPath(int) {
    return "sprite/GameObject/attack_progress_top_bg.png";
}

std::string UiUtil::getEnemyPeriodBarPath(int) {
    return "sprite/GameObject/attack_period_progress.png";
}

std::string UiUtil::getEnemyDelayBarPath(int) {
    return "sprite/GameObject/attack_delay_progress.png";
}

std::string UiUtil::getInputTextBoxPath() {
    return "sprite/common/blue_round_90.png";
}

std::string UiUtil::getStageStarIconPath(int stars) {
    UI_ASSERT(stars >= 0 && stars <= 3, "stars outside 0..3");
    return formatA("stage_list/image/stage_star_%d.png", stars);
}

std::string UiUtil::getChapterStarIconPath(int stars) {
    UI_ASSERT(stars >= 0 && stars <= 3, "stars outside 0..3");
    return formatA("stage_list/image/chapter_star_%d.png", stars);
}

std::string UiUtil::getNewlyOpenedChapterStarIconPath() {
    return "stage_list/image/chapter_blue_star_3.png";
}

std::string UiUtil::getTutorialStencilCircle() {
    return "sprite/tutorial/circle_for_fake_stencil.png";
}

std::string UiUtil::getCostTypeIconPath(CostType cost) {
    switch (cost) {
    case COST_TYPE_COIN:
        return "sprite/cost_icon/coin.png";
    case COST_TYPE_VIDEO_AD:
        return "sprite/cost_icon/play_movie_yellow.png";
    case COST_TYPE_FREE:
        return "sprite/cost_icon/free_cost_icon.png";
    default:
        UI_ASSERT(false, "no icon for this cost type");
        return std::string();
    }
}
