/*
 * Runs the popup in which a stage and a chaos level are picked before a chaos run. create() builds
 * it; init() loads the layout, finds the stage list, places and fills the nodes, then schedules a
 * per-frame check that moves the selected frame to the cell in the list's middle. Presses arrive
 * in procMenu, which changes the level in the shared game details, moves both costs by the same
 * step and has applyLevel redraw the labels. The stage list must be found before initVariables
 * runs, because that method uses it without a null test. The remembered middle cell is static, so
 * it belongs to the class and not to one popup.
 */
#include "idle_battle/screens/CChaosPortalScene.h"

#include "app/CEnv.h"
#include "app/CGameStatus.h"
#include "app/GameStop.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "idle_battle/framework/CAlmightyMenu.h"
#include "idle_battle/framework/CCustomListView.h"
#include "idle_battle/framework/CMessageBoxScene.h"
#include "idle_battle/framework/CTransparentObject.h"
#include "idle_battle/model/GameDetails.h"
#include "idle_battle/model/PopupSceneResult.h"
#include "idle_battle/screens/PaneSupport.h"
#include "idle_battle/screens/TableText.h"
#include "progress/CUserManager.h"

#include <cstdint>
#include <string>

namespace {

// The key under which init schedules the per-frame check of the list's middle.
const char* const CHECK_CENTER_KEY = "check_list_view_index";
// The list's top edge picture sits this far above the list, the underline this far left of its label.
constexpr float LIST_TOP_RAISE = 14.0f;
constexpr float UNDERLINE_LEFT = 20.0f;
// How much the counts grow and the effect grows per chaos level.
constexpr float COUNT_SCALE_STEP = 0.1f;
constexpr float EFFECT_SCALE_STEP = 0.05f;

// The negative height drops the shadow below the text, since y grows upwards here.
const engine::Size HEAVY_SHADOW{2.0f, -2.0f};
const engine::Size LIGHT_SHADOW{1.0f, -1.0f};

// A null label is skipped, so a lookup result can be passed on untested. The shadow is black and
// differs only in its opacity and offset.
void giveShadow(engine::Label* label, uint8_t alpha, const engine::Size& offset) {
    if (label != nullptr) {
        label->enableShadow(engine::Color4B(0, 0, 0, alpha), offset);
    }
}

std::string timesText(int value) {
    return "X " + std::to_string(value);
}

} // namespace

// Every popup that fills its cells sets this back to the first cell, so the middle cell of an
// earlier popup does not carry over into a new one.
int CChaosPortalScene::_lastCenterCell = -1;

// A popup whose init fails is deleted directly, because it has not been given to the autorelease
// pool yet. On success the pool holds the only reference made here, so the caller has to add the
// popup to a parent or retain it.
CChaosPortalScene* CChaosPortalScene::create() {
    auto* popup = new CChaosPortalScene();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

CChaosPortalScene::CChaosPortalScene() {
    CEnv* env = CEnv::getInstance();
    // These pointers are borrowed, not owned. Each may stay null, which is why later code tests
    // _gameDetails before it reads or writes the level.
    _gameStatus = env->getGameStatus();
    _gameDetails = _gameStatus != nullptr ? _gameStatus->_gameDetails.get() : nullptr;
    _commonDb = env->getUserManager() != nullptr ? &env->getUserManager()->getCommonDb() : nullptr;
}

CChaosPortalScene::~CChaosPortalScene() = default;

// Returns false when the base popup, the layout, the stage list or the full set of cells is not
// there; create then throws the popup away.
bool CChaosPortalScene::init() {
    if (!CBasePopupScene::init() || !loadLayoutRecords(kRecordName)) {
        return false;
    }
    // The level has to start at 0 because the costs start at 1 stone and 0 cash and afterwards
    // move only by the level's steps. A level kept from an earlier popup would no longer match
    // them.
    if (_gameDetails != nullptr) {
        _gameDetails->chaosLevel = 0;
    }
    _stageList = getListView("listView");
    if (_stageList == nullptr) {
        GameStop::Stop("the chaos portal has no stage list");
        return false;
    }
    // With the centre magnet the list comes to rest with an item in its middle, so the index read
    // by the per-frame check settles on one cell.
    _stageList->setMagneticType(engine::ui::ListView::MagneticType::CENTER);
    initVariables();
    // initVariables empties the cells when their number is wrong, and this test turns that into a
    // failed init.
    if (static_cast<int>(_stageCells.size()) != kStageCellCount) {
        return false;
    }
    // An interval of 0 runs the check on every frame. It is scheduled last, when the cells and
    // frames that it works with exist.
    schedule([this](float dt) { checkListViewIndex(dt); }, 0.0f, CHECK_CENTER_KEY);
    return true;
}

void CChaosPortalScene::initVariables() {
    placeNodes();
    fillTexts();
    readLevelColors();
    _selectedStageIndex = 0;
    _hardStageBoundary = 0;
    // The three frames are fetched before the cell loop, because deselectCell and selectCell draw
    // with them and do nothing while a frame is null.
    _selectedStageFrame = getSpriteFrame("selected_stage");
    _easyStageFrame = getSpriteFrame("easy_stage");
    _hardStageFrame = getSpriteFrame("hard_stage");
    _stageCells.clear();
    for (int j = 0; j < kStageCellCount; ++j) {
        engine::Sprite* cell = getSprite("cell_" + std::to_string(j));
        if (cell == nullptr) {
            continue;
        }
        _stageCells.push_back(cell);
        // j is also the cell's place in the vector as long as no earlier cell was missing. A
        // missing cell fails the count test below.
        deselectCell(j);
    }
    selectCell(_hardStageBoundary);
    // Only the cell just shown as selected is; the list's middle takes over from it.
    _lastCenterCell = _hardStageBoundary;
    // The list's items and the cell sprites must both number 40, because an item index from the
    // list is used directly as an index into the sprites.
    if (_stageList->getItemCount() != kStageCellCount ||
        static_cast<int>(_stageCells.size()) != kStageCellCount) {
        GameStop::Stop("the chaos portal needs " + std::to_string(kStageCellCount) + " stage cells");
        _stageCells.clear();
        return;
    }
    placeLevelRows(PaneSupport::backgroundCorner(*this));
}

// Moves the layout's nodes along with the background. Without a "bg" node nothing is moved and
// every node stays where the layout put it.
void CChaosPortalScene::placeNodes() {
    engine::Scale9Sprite* background = getScale9Sprite("bg");
    if (background == nullptr) {
        return;
    }
    const engine::Rect box = background->getBoundingBox();
    // The close menu is centred on the background's upper right corner, the largest x and y of its
    // box.
    if (CAlmightyMenu* close = getMenu("close")) {
        close->setPosition({box.getMaxX(), box.getMaxY()});
    }
    for (const char* name : {"start", "level_up", "level_down"}) {
        PaneSupport::shiftByBackground(*this, getMenu(name));
    }
    PaneSupport::shiftByBackground(*this, getLabel("start"));
    for (const char* name : {"start_menu_bg", "chaos_stone", "cash"}) {
        PaneSupport::shiftByBackground(*this, getSprite(name));
    }
    PaneSupport::shiftByBackground(*this, _stageList);
    PaneSupport::shiftByBackground(*this, getScale9Sprite("sub_bg"));
    for (const char* name :
         {"title", "selected_stage", "auto_adjust_stage", "chaos_stone_count", "cash_count",
          "level_effect_text", "level_effect_times", "relic_enhancement_chance"}) {
        PaneSupport::shiftByBackground(*this, getLabel(name));
    }
    // The menu copies the position of the label with the same name, so this has to come after the
    // loop that shifts the labels.
    if (CAlmightyMenu* autoAdjust = getMenu("auto_adjust_stage")) {
        if (engine::Label* label = getLabel("auto_adjust_stage")) {
            autoAdjust->setPosition(label->getPosition());
        }
    }
    // Measured from the list's position after its shift above; taken earlier, the edge picture
    // would miss that shift.
    if (engine::Sprite* top = getSprite("listview_top_bg")) {
        top->setPosition(_stageList->getPosition() + engine::Vec2(0.0f, LIST_TOP_RAISE));
    }
    engine::Sprite* underline = getSprite("enhancement_underline");
    engine::Label* chance = getLabel("relic_enhancement_chance");
    if (underline != nullptr && chance != nullptr) {
        underline->setPosition(chance->getPosition() - engine::Vec2(UNDERLINE_LEFT, 0.0f));
    }
}

// Words the labels from one table of rows, then keeps the labels that change with the level for
// applyLevel.
void CChaosPortalScene::fillTexts() {
    struct Row {
        const char* name;
        std::string text;
        uint8_t alpha;
        const engine::Size* offset;
    };
    // A null offset means that the label gets no shadow, and its alpha is then not used. The first
    // counts, 1 stone and 0 cash, must agree with the starting values of _chaosStoneCost and
    // _cashCost, since applyLevel first writes the real ones after a level press.
    const Row rows[] = {
        {"title", TableText::get(TABLE_CHAOS_MODE, "title"), 128, &HEAVY_SHADOW},
        {"selected_stage", TableText::get(TABLE_CHAOS_MODE, "stage"), 0, nullptr},
        {"auto_adjust_stage", TableText::get(TABLE_CHAOS_MODE, "auto_adjust_stage"), 255, &HEAVY_SHADOW},
        {"chaos_stone_count", timesText(1), 128, &LIGHT_SHADOW},
        {"cash_count", timesText(0), 128, &LIGHT_SHADOW},
        {"level_effect_text", TableText::get(TABLE_CHAOS_MODE, "level_effect_text"), 128, &HEAVY_SHADOW},
        {"level_effect_times", timesText(1), 128, &HEAVY_SHADOW},
        {"relic_enhancement_chance", TableText::get(TABLE_CHAOS_MODE, "relic_enhancement_chance"), 128,
         &HEAVY_SHADOW},
    };
    for (const Row& row : rows) {
        engine::Label* label = getLabel(row.name);
        if (label == nullptr) {
            continue;
        }
        label->setString(row.text);
        if (row.offset != nullptr) {
            giveShadow(label, row.alpha, *row.offset);
        }
    }
    // A label that the layout lacks gets no entry, and applyLevel then leaves it out.
    for (const char* name : {"chaos_stone_count", "cash_count", "level_effect_text", "level_effect_times"}) {
        if (engine::Label* label = getLabel(name)) {
            _labels[name] = label;
        }
    }
}

// Reads color_level_0, color_level_1 and so on up to the first missing name, so that a colour's
// index is its level. The names must have no gap: with 0, 1 and 3 in the layout only two colours
// are read.
void CChaosPortalScene::readLevelColors() {
    _levelColors.clear();
    for (int level = 0;; ++level) {
        CTransparentObject* value = getTransparentObject("color_level_" + std::to_string(level));
        if (value == nullptr) {
            break;
        }
        _levelColors.push_back(value->getColor4B());
    }
}

// The level rows and the chance rows, each a column from its base position downwards.
void CChaosPortalScene::placeLevelRows(const engine::Vec2& origin) {
    CTransparentObject* gapValue = getTransparentObject("chance_label_gap");
    CTransparentObject* levelBase = getTransparentObject("relic_level_base_pos");
    CTransparentObject* chanceBase = getTransparentObject("chance_label_base_pos");
    if (gapValue == nullptr || levelBase == nullptr || chanceBase == nullptr) {
        return;
    }
    // The gap is subtracted for each row, so a positive y leads downwards: a base at y 200 with a
    // gap of 30 gives rows at 200, 170 and 140.
    const engine::Vec2 gap = gapValue->getVec2();
    engine::Vec2 at = levelBase->getVec2() + origin;
    // A row needs both its label and its background. The column ends at the first number that
    // lacks either.
    for (int k = 0;; ++k) {
        engine::Label* label = getLabel("level_" + std::to_string(k));
        engine::Sprite* back = getSprite("level_bg_" + std::to_string(k));
        if (label == nullptr || back == nullptr) {
            break;
        }
        label->setPosition(at);
        back->setPosition(at);
        at -= gap;
    }
    // The chance column starts again from its own base but uses the same gap, which keeps its rows
    // level with the first column's spacing.
    at = chanceBase->getVec2() + origin;
    for (int k = 0;; ++k) {
        engine::Label* label = getLabel("chance_" + std::to_string(k));
        if (label == nullptr) {
            break;
        }
        label->setPosition(at);
        at -= gap;
    }
}

void CChaosPortalScene::checkListViewIndex(float) {
    const int center = _stageList->getCenterItemIndex();
    // An unchanged middle costs nothing more per frame. An index outside the cells, such as a
    // negative one, leaves the present selection as it is.
    if (center == _lastCenterCell || center < 0 || center >= static_cast<int>(_stageCells.size())) {
        return;
    }
    // When the middle moves from cell 4 to cell 7, cell 4 gets its stage frame back, cell 7 gets
    // the selected frame, and 7 is stored so that the next frames return early.
    if (_lastCenterCell != -1) {
        deselectCell(_lastCenterCell);
    }
    selectCell(center);
    _lastCenterCell = center;
}

// The one place where a cell's picture changes. It holds the range and null tests for selectCell
// and deselectCell, so a bad index or a missing frame leaves the pictures alone.
void CChaosPortalScene::showCellFrame(int index, engine::SpriteFrame* frame) {
    if (index < 0 || index >= static_cast<int>(_stageCells.size()) || frame == nullptr) {
        return;
    }
    _stageCells[static_cast<size_t>(index)]->setSpriteFrame(frame);
}

void CChaosPortalScene::selectCell(int index) {
    showCellFrame(index, _selectedStageFrame);
}

void CChaosPortalScene::deselectCell(int index) {
    // Cells below the boundary count as hard. With the boundary at 0 no index is below it, so
    // every unselected cell shows the easy frame.
    showCellFrame(index, index < _hardStageBoundary ? _hardStageFrame : _easyStageFrame);
}

// Handles the popup's own menus by name and then passes every name on to the base class, including
// those it does not know.
void CChaosPortalScene::procMenu(const std::string& name) {
    if (name == "level_up" || name == "level_down") {
        const bool up = name == "level_up";
        const int before = _gameDetails != nullptr ? _gameDetails->chaosLevel : 0;
        int level = before + (up ? 1 : -1);
        const int highest = _gameDetails != nullptr ? _gameDetails->maxChaosLevel : 0;
        // The lower bound is applied last, so the level never ends below 0. With a highest level
        // of 5, pressing up at 5 gives 6, which is brought back to 5.
        if (level >= highest) {
            level = highest;
        }
        if (level <= 0) {
            level = 0;
        }
        // Each arrow is hidden where it could go no further: up at the highest level, down at 0.
        if (CAlmightyMenu* upMenu = getMenu("level_up")) {
            upMenu->setVisible(level < highest);
        }
        if (CAlmightyMenu* downMenu = getMenu("level_down")) {
            downMenu->setVisible(level > 0);
        }
        // The costs follow the level, so they stay put when it is held at a bound.
        const int step = level - before;
        // At level 3 the costs are 4 stones and 3 cash: they start at 1 and 0 and have both moved
        // by three.
        _chaosStoneCost += step;
        _cashCost += step;
        // Stored before applyLevel is called, because that method reads the level from the game
        // details.
        if (_gameDetails != nullptr) {
            _gameDetails->chaosLevel = level;
        }
        applyLevel();
    } else if (name == "start") {
        // The text is set through a static call before the box exists; the box itself is made by
        // the function passed to showPopupScene.
        CMessageBoxScene::setText(TableText::get(TABLE_COMMON, "not_enough_cash"), "");
        CBasePopupScene::showPopupScene(
            this, "message_box", "ok", [] { return CMessageBoxScene::create(); }, -1, false);
    } else if (name == "close") {
        // The result is written before the popup is hidden, so that it is already in place when
        // the popup goes.
        if (_gameStatus != nullptr && _gameStatus->_popupSceneResult) {
            _gameStatus->_popupSceneResult->sceneName = getSceneName();
            _gameStatus->_popupSceneResult->command = "close";
        }
        hide(false, 0.0f);
    }
    CBasePopupScene::procMenu(name);
}

void CChaosPortalScene::applyLevel() {
    const int level = _gameDetails != nullptr ? _gameDetails->chaosLevel : 0;
    // Both scales start at 1 and grow with the level: at level 4 the counts are drawn at 1.4 and
    // the effect labels at 1.2.
    const float countScale = 1.0f + COUNT_SCALE_STEP * static_cast<float>(level);
    const float effectScale = 1.0f + EFFECT_SCALE_STEP * static_cast<float>(level);
    // Looks up with find, because the map's index operator would add an empty entry for a label
    // that is missing.
    auto label = [this](const char* name) -> engine::Label* {
        auto found = _labels.find(name);
        return found != _labels.end() ? found->second : nullptr;
    };
    if (engine::Label* stones = label("chaos_stone_count")) {
        stones->setString(timesText(_chaosStoneCost));
        stones->setScale(countScale);
    }
    if (engine::Label* cash = label("cash_count")) {
        cash->setString(timesText(_cashCost));
        cash->setScale(countScale);
    }
    // A level beyond the last colour read from the layout keeps the text colour that the labels
    // already have.
    const bool hasColor = level >= 0 && level < static_cast<int>(_levelColors.size());
    if (engine::Label* effect = label("level_effect_text")) {
        effect->setScale(effectScale);
        if (hasColor) {
            effect->setTextColor(_levelColors[static_cast<size_t>(level)]);
        }
    }
    if (engine::Label* times = label("level_effect_times")) {
        // Levels count from 0 but the effect is shown from 1, so level 0 reads as 1, like the text
        // first set in fillTexts.
        times->setString(TableText::fill(TableText::get(TABLE_CHAOS_MODE, "level_effect_times"),
                                         {std::to_string(level + 1)}));
        times->setScale(effectScale);
        if (hasColor) {
            times->setTextColor(_levelColors[static_cast<size_t>(level)]);
        }
    }
}

// The hub has no chaos run to open yet (its opening does nothing), so the popup only goes, quietly.
void CChaosPortalScene::openChaosPortal() {
    hide(false, 0.0f);
}

// The look is found by the menu's name alone, so the menu pointer is not used.
void CChaosPortalScene::menuPressBegan(CAlmightyMenu*, const std::string& name) {
    PaneSupport::showPressedLook(*this, name);
}

void CChaosPortalScene::menuPressEnded(CAlmightyMenu*, const std::string& name) {
    PaneSupport::showReleasedLook(*this, name);
}
