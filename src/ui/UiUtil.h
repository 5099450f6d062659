#pragma once

#include "data/DataDungeon.h"
#include "engine/base/Color3B.h"
#include "engine/base/Color4B.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "screens/ScreenTypes.h"
#include "stage/StageTypes.h"
#include "ui/UiTypes.h"

#include <cstdint>
#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Node;
namespace ui {
class Widget;
}
} // namespace engine

class InGameObjectInfo;

// Static helpers that every screen uses: localising the labels of a freshly loaded layout, numbers and
// times for display, the named colours of the constants table and colours from hexadecimal text, and
// the resource paths of icons, pictures and layout files built from ids.
class UiUtil {
public:
    // A grid cell: (row, column).
    using GridCell = std::pair<int, int>;
    using GridPositions = std::map<GridCell, engine::Vec2>;

    UiUtil() = delete;

    // 1234567 becomes "1,234,567".
    static std::string convertNumberToStringWithComma(int64_t value);
    // "hh:mm:ss" (days counted into the hours) or "mm:ss" for a duration.
    static std::string createRecordTimeString(const tm& duration);
    // Appends every label below node, depth first (node itself not tested).
    static void getLabels(engine::Node* node, std::vector<engine::Node*>& labels);
    // Labels named after a UI-string key show that key's text.
    static void autoInstallConstLabel(engine::Node* node);

    static std::string getGameModeName(GameMode mode);
    static std::string getDifficultyName(StageDifficulty difficulty);
    static std::string getColorCodeByDifficuly(StageDifficulty difficulty);
    static engine::Color4B getColor4bByDifficuly(StageDifficulty difficulty);
    static engine::Color3B convertHexStringToColor3B(const std::string& text);
    static engine::Color4B convertHexStringToColor4B(const std::string& text);
    static engine::Color3B getCommonColor3B(CommonColor color);
    static engine::Color4B getCommonColor4B(CommonColor color);

    // Positions of a grid of equal cells, centred on center with the first row on top, or from the
    // top-left cell's position; count is (rows, columns).
    static void calculateSpritePositionsFromCenter(engine::Vec2 center, engine::Vec2 count,
                                                   engine::Size cellSize, engine::Vec2 anchor,
                                                   engine::Size gap, GridPositions& out);
    static void calculateSpritePositionsFromBasePos(engine::Vec2 base, engine::Vec2 count,
                                                    engine::Size cellSize, engine::Vec2 anchor,
                                                    engine::Size gap, GridPositions& out);
    // Lifts the widgets out of the plain container nodes of a widget tree.
    static void removeNodesInWidget(engine::ui::Widget* widget);

    static std::string getTileMetaInfoPath(GameMode mode);
    static std::string getSpellIconPath(enSpellName spell);
    static std::string getSpellLockedIconPath(enSpellName spell);
    static std::string getInGameObjectCsbPath(std::shared_ptr<InGameObjectInfo> info);
    static std::string getInGameObjectSubCsbPath(std::shared_ptr<InGameObjectInfo> info);
    static std::string getInGameBulletCsbPath(std::shared_ptr<InGameObjectInfo> info);
    static std::string getPlayerCsbPath(enCharacterName character);
    static std::string getEnemyFootHoldPath(int index);
    static std::string getEnemyFootHoldBgPath(int unused);
    static std::string getEnemyProgressBgPath(int unused);
    static std::string getEnemyProgressTopBgPath(int unused);
    static std::string getEnemyPeriodBarPath(int unused);
    static std::string getEnemyDelayBarPath(int unused);
    static std::string getInputTextBoxPath();
    static std::string getStageStarIconPath(int stars);
    static std::string getChapterStarIconPath(int stars);
    static std::string getNewlyOpenedChapterStarIconPath();
    static std::string getTutorialStencilCircle();
    static std::string getCostTypeIconPath(CostType cost);
};
