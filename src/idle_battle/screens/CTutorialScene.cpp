/*
 * Shows picture tutorials page by page, either chosen from a selection screen or opened directly
 * on the type left in the static fields. init reads every tutorial's views and steps from the
 * layout's text entries into _tutorialMap, and startTutorial then makes one of them current. A
 * page is the pair of _viewIndex and _stepIndex, which showNextPage and showPrevPage move before
 * refreshing pictures, label and navigator. Each turn also schedules setFingerVisible, which after
 * a delay unlocks the way forward: the next button or an invisible touch area. A counter,
 * _fingerToken, makes delayed calls from earlier pages harmless.
 */
#include "idle_battle/screens/CTutorialScene.h"

#include "app/CEnv.h"
#include "app/CGameStatus.h"
#include "app/GameStop.h"
#include "app/UsefulFunction.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/text/Label.h"
#include "framework/util/StringUtil.h"
#include "idle_battle/framework/CAlmightyMenu.h"
#include "idle_battle/framework/CMessageBoxScene.h"
#include "idle_battle/framework/ImageResource.h"
#include "idle_battle/framework/SceneTool.h"
#include "idle_battle/model/CStringTable.h"
#include "idle_battle/model/GameDetails.h"
#include "idle_battle/model/PopupSceneResult.h"
#include "idle_battle/screens/PaneSupport.h"
#include "ui/CsbPlayer.h"

#include <sstream>

// Shared by all instances and read by init, so they outlive a scene: a tutorial picked from the
// selection stays the current type until setTutorial, another pick or init changes it.
enTutorialType CTutorialScene::_curTutorialType = TUTORIAL_TYPE_NONE;
int32_t CTutorialScene::_firstViewIndex = 0;
int32_t CTutorialScene::_lastViewIndex = -1;

namespace {

// The tutorials by enTutorialType; their pages are filed under these names.
const std::array<std::string, TUTORIAL_TYPE_COUNT> TUTORIAL_NAMES = {"gameplay", "inventory", "chaos",
                                                                     "enchant"};

constexpr float TITLE_DROP = 40.0f;
constexpr float BUTTON_SPACING = 20.0f;
// The finger waits for the player to look at the page first.
constexpr float FINGER_DELAY_SELECTION = 0.5f;
// Used when the scene opened straight on a tutorial. The next button and the touch area wait just
// as long, since setFingerVisible unlocks them too.
constexpr float FINGER_DELAY_DIRECT = 3.0f;
constexpr float NOTIFY_DELAY = 0.034f;

// The position in this list is also the index into _navigatorOffsets, so that array must not be
// longer than this one. Each name is tried as a menu first and then as a label.
const char* const NAVIGATOR_NODES[] = {"prev", "home", "next", "navi_title", "page"};

// Answers a reference, so the fallback for a missing table is a static empty string that outlives
// the call.
const std::string& tutorialText(const std::string& key) {
    static const std::string none;
    CStringTable* table = CEnv::getInstance()->getStringTable();
    return table != nullptr ? table->getString(TABLE_TUTORIAL, key) : none;
}

// Tells the placeholder of a step without a touch area from a real one. Exact comparison is enough
// because the placeholder is never calculated.
bool isZero(const engine::Rect& rect) {
    return rect.origin.x == 0.0f && rect.origin.y == 0.0f && rect.size.width == 0.0f &&
           rect.size.height == 0.0f;
}

// An unknown letter gives an empty name, which setFingerVisible turns into the "hide" animation.
std::string fingerAnimation(const std::string& direction) {
    if (direction == "u") {
        return "ani_up";
    }
    if (direction == "d") {
        return "ani_down";
    }
    if (direction == "l") {
        return "ani_left";
    }
    if (direction == "r") {
        return "ani_right";
    }
    return {};
}

} // namespace

// Has to be called before create, because init decides between the selection and a direct start by
// the type found here.
void CTutorialScene::setTutorial(enTutorialType type, int32_t firstView, int32_t lastView) {
    _curTutorialType = type;
    _firstViewIndex = firstView;
    _lastViewIndex = lastView;
}

CTutorialScene::CTutorialScene() {
    _gameStatus = CEnv::getInstance()->getGameStatus();
    if (_gameStatus != nullptr) {
        _gameDetails = _gameStatus->_gameDetails.get();
    }
}

CTutorialScene* CTutorialScene::create() {
    auto* popup = new CTutorialScene();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

CTutorialScene::~CTutorialScene() {
    releaseViewTexture();
    releaseStepTexture();
}

bool CTutorialScene::init() {
    if (!CBasePopupScene::init() || !loadLayoutRecords(kRecordName)) {
        return false;
    }
    // Both sprites are required, and later methods use them without a null check. Other nodes are
    // looked up with a check and may be absent from the layout.
    _viewImage = getSprite("bg_image");
    _stepImage = getSprite("step_image");
    if (_viewImage == nullptr || _stepImage == nullptr) {
        GameStop::Stop("the tutorial has no sprites \"bg_image\" and \"step_image\"");
        return false;
    }
    initLabels();
    setInitialPosition();
    // The map must be filled before the type is checked against it just below.
    initTutorialMap();
    // A tutorial without pages of its own opens the selection instead.
    if (_curTutorialType != TUTORIAL_TYPE_NONE && getTutorial(_curTutorialType) == nullptr) {
        _curTutorialType = TUTORIAL_TYPE_NONE;
    }
    // Fixed here for the life of the scene. It decides the finger delay and whether home returns
    // to the selection or closes the scene.
    _isSelectionMode = _curTutorialType == TUTORIAL_TYPE_NONE;
    setTutorialSelectionNodeVisible(_isSelectionMode);
    ImageResource record;
    record.type = 3;
    record.name = "fake_touch";
    auto* menu = new CAlmightyMenu();
    if (!menu->init(&record, this, this)) {
        delete menu;
        return false;
    }
    menu->setSoundEffectPath(getSoundEffectPath("btn_effect"));
    // Starts with an empty area, so it catches no touch until setFingerVisible gives it the area
    // of a step.
    menu->setBoundingBox(engine::Rect());
    _fakeTouchMenu = menu;
    attachMenu(menu);
    if (!_isSelectionMode) {
        // The -1 lets startTutorial put in the last view there is, so a direct start runs from
        // view 0 to the end.
        _lastViewIndex = -1;
        _firstViewIndex = 0;
        startTutorial();
    }
    return true;
}

void CTutorialScene::initLabels() {
    if (engine::Label* title = getLabel("title")) {
        title->setString(tutorialText("title"));
    }
    if (engine::Label* naviTitle = getLabel("navi_title")) {
        naviTitle->setString(tutorialText("navi_title"));
    }
    for (int i = 0; i < kSelectionCount; ++i) {
        std::string name = formatA("tutorial_%d", i);
        if (engine::Label* label = getLabel(name)) {
            PaneSupport::setBlackShadow(label, PaneSupport::kPressShadowOffset);
            label->setString(tutorialText(name));
        }
    }
}

// Places the selection around the background's box. With a box at (100, 50) of 400 x 300, close
// goes to the corner (500, 350), the title to (300, 310) and the centre of the button column to
// (300, 160). It also records the origin and offsets from which setNavigatorVisible places things
// on each page, so it must run before the first page is shown.
void CTutorialScene::setInitialPosition() {
    engine::Rect box;
    if (engine::Scale9Sprite* bg = getScale9Sprite("bg")) {
        box = bg->getBoundingBox();
    }
    float x = box.origin.x;
    float y = box.origin.y;
    float w = box.size.width;
    float h = box.size.height;
    if (CAlmightyMenu* close = getMenu("close")) {
        close->setPosition(engine::Vec2(x + w, y + h));
    }
    if (engine::Label* title = getLabel("title")) {
        title->setPosition(engine::Vec2(x + w / 2.0f, y + h - TITLE_DROP));
    }
    // The size of the first button sets the spacing for all of them, in a grid of one column. Each
    // label shares its button's name and position.
    if (CAlmightyMenu* first = getMenu("tutorial_0")) {
        GridPositions cells;
        __SceneTool::calculateSpritePositionsFromCenter(
            engine::Vec2(x + w / 2.0f, y + h / 2.0f - TITLE_DROP), engine::Vec2(1.0f, float(kSelectionCount)),
            first->getNode()->getBoundingBox().size, engine::Vec2(0.5f, 0.5f),
            engine::Size(BUTTON_SPACING, BUTTON_SPACING), cells);
        for (int i = 0; i < kSelectionCount; ++i) {
            const engine::Vec2& at = cells[engine::Vec2(0.0f, float(i))];
            std::string name = formatA("tutorial_%d", i);
            if (CAlmightyMenu* menu = getMenu(name)) {
                menu->setPosition(at);
            }
            if (engine::Label* label = getLabel(name)) {
                label->setPosition(at);
            }
        }
    }
    _navigatorBg = getSprite("navigator_bg");
    _finger = getCsbPlayer("touch_finger");
    if (_finger != nullptr) {
        _finger->play("hide", false);
    }
    // The coordinates in the step texts are relative to this corner of the view picture.
    _viewOrigin = _viewImage->getBoundingBox().origin;
    engine::Vec2 half;
    if (_navigatorBg != nullptr) {
        half = engine::Vec2(_navigatorBg->getContentSize().width / 2.0f,
                            _navigatorBg->getContentSize().height / 2.0f);
    }
    // Turns layout positions, measured from the corner of the navigator background, into offsets
    // from its middle. With a background of 200 x 100, a node at (30, 50) gets (30 - 100, 50 - 50)
    // = (-70, 0), and so keeps its place wherever a step moves the background.
    for (size_t i = 0; i < _navigatorOffsets.size(); ++i) {
        engine::Vec2 at;
        if (CAlmightyMenu* menu = getMenu(NAVIGATOR_NODES[i])) {
            at = menu->getPosition();
        } else if (engine::Label* label = getLabel(NAVIGATOR_NODES[i])) {
            at = label->getPosition();
        }
        _navigatorOffsets[i] = at - half;
    }
}

// Reads entries such as "gameplay_view_0" and "gameplay_view_0_step_0", counting each from 0 until
// one is empty, so a gap in the numbers ends the list. A tutorial without a usable view gets no
// map entry, which is how getTutorial and startTutorial recognise it.
void CTutorialScene::readTutorial(enTutorialType type) {
    auto details = std::make_unique<TutorialDetails>();
    const std::string& name = TUTORIAL_NAMES[static_cast<size_t>(type)];
    for (int view = 0;; ++view) {
        std::string picture = getGameDetailInfo(formatA("%s_view_%d", name.c_str(), view));
        if (picture.empty()) {
            break;
        }
        auto steps = std::make_unique<TutorialStepInfo>();
        for (int step = 0;; ++step) {
            std::string text = getGameDetailInfo(formatA("%s_view_%d_step_%d", name.c_str(), view, step));
            if (text.empty()) {
                break;
            }
            // The step's picture comes first, then its description.
            size_t space = text.find(' ');
            steps->stepPictures.push_back(text.substr(0, space));
            parseGameDetailInfo(space == std::string::npos ? std::string() : text.substr(space + 1), *steps);
        }
        // A view without steps ends the reading and is not stored. Every stored view therefore has
        // at least one page, which the page turning relies on.
        if (steps->stepPictures.empty()) {
            break;
        }
        details->pageTotal += static_cast<int32_t>(steps->stepPictures.size());
        // Picture and steps are added together, so the index into viewPictures and the key into
        // steps stay the same view number.
        details->viewPictures.push_back(picture);
        details->steps[view] = std::move(steps);
    }
    if (!details->viewPictures.empty()) {
        _tutorialMap[type] = std::move(details);
    }
}

void CTutorialScene::initTutorialMap() {
    for (int type = 0; type < TUTORIAL_TYPE_COUNT; ++type) {
        readTutorial(static_cast<enTutorialType>(type));
    }
}

const TutorialDetails* CTutorialScene::getTutorial(enTutorialType type) const {
    auto found = _tutorialMap.find(type);
    return found == _tutorialMap.end() ? nullptr : found->second.get();
}

// Reads what follows the picture name. Brackets and commas become spaces, so "hp(30,40) f(r,5,6)
// tr(10,20,110,70)" gives a navigator at (30, 40), a finger at (5, 6) playing "ani_right" and a
// touch area. An unknown word ends the reading and the rest is ignored. A number that cannot be
// read leaves 0 and ends the loop as well, since the stream has then failed.
void CTutorialScene::parseGameDetailInfo(const std::string& text, TutorialStepInfo& step) {
    std::string plain = text;
    replaceA(plain, "(", " ");
    replaceA(plain, ")", " ");
    replaceA(plain, ",", " ");
    std::istringstream in(plain);
    bool hasTouchArea = false;
    std::string token;
    while (in >> token) {
        if (token == "hp") {
            float x = 0.0f;
            float y = 0.0f;
            in >> x >> y;
            step.navigatorPositions.emplace_back(x, y);
        } else if (token == "f") {
            std::string direction;
            float x = 0.0f;
            float y = 0.0f;
            in >> direction >> x >> y;
            step.fingerPositions.emplace_back(x, y);
            step.fingerAnimations.push_back(fingerAnimation(direction));
        } else if (token == "tr") {
            float x1 = 0.0f;
            float y1 = 0.0f;
            float x2 = 0.0f;
            float y2 = 0.0f;
            in >> x1 >> y1 >> x2 >> y2;
            // The text gives two opposite corners, while the rectangle wants origin and size: 10,
            // 20, 110, 70 becomes (10, 20) with 100 x 50.
            step.touchAreas.emplace_back(x1, y1, x2 - x1, y2 - y1);
            hasTouchArea = true;
        } else {
            break;
        }
    }
    // The areas are looked up by step index, so a step without one still adds an empty rectangle
    // to keep the later steps in line.
    if (!hasTouchArea) {
        step.touchAreas.emplace_back();
    }
}

void CTutorialScene::setTutorialSelectionNodeVisible(bool visible) {
    if (engine::Scale9Sprite* bg = getScale9Sprite("bg")) {
        bg->setVisible(visible);
    }
    if (CAlmightyMenu* close = getMenu("close")) {
        close->setVisible(visible);
    }
    if (engine::Label* title = getLabel("title")) {
        title->setVisible(visible);
    }
    for (int i = 0; i < kSelectionCount; ++i) {
        std::string name = formatA("tutorial_%d", i);
        if (CAlmightyMenu* menu = getMenu(name)) {
            menu->setVisible(visible);
        }
        if (engine::Label* label = getLabel(name)) {
            label->setVisible(visible);
        }
    }
}

// Answers the steps of the whole current view, not a single step; callers pick the page with
// _stepIndex. It is null while no tutorial is open.
const TutorialStepInfo* CTutorialScene::currentStep() const {
    if (_tutorial == nullptr) {
        return nullptr;
    }
    auto found = _tutorial->steps.find(_viewIndex);
    return found == _tutorial->steps.end() ? nullptr : found->second.get();
}

int32_t CTutorialScene::stepCount(int32_t view) const {
    if (_tutorial == nullptr) {
        return 0;
    }
    auto found = _tutorial->steps.find(view);
    return found == _tutorial->steps.end() ? 0 : static_cast<int32_t>(found->second->stepPictures.size());
}

void CTutorialScene::setMenuEnabled(const char* name, bool enabled) {
    if (CAlmightyMenu* menu = getMenu(name)) {
        menu->setEnabled(enabled);
    }
}

void CTutorialScene::setFakeTouchArea(const engine::Rect& area) {
    if (_fakeTouchMenu != nullptr) {
        _fakeTouchMenu->setBoundingBox(area);
    }
}

// Opens the tutorial in _curTutorialType on its first page. The fields are set to just before that
// page, with step -1 and page 0, so that showNextPage can do the rest and arrive at step 0 and
// page 1.
void CTutorialScene::startTutorial() {
    auto found = _tutorialMap.find(_curTutorialType);
    if (found == _tutorialMap.end()) {
        return;
    }
    setTutorialSelectionNodeVisible(false);
    _tutorial = found->second.get();
    int32_t lastView = static_cast<int32_t>(_tutorial->viewPictures.size()) - 1;
    // lastView is at least 0 because tutorials without pictures are never stored; std::clamp needs
    // its bounds in that order.
    _viewIndex = std::clamp(_firstViewIndex, 0, lastView);
    _stepIndex = -1;
    if (_lastViewIndex < 0 || _lastViewIndex > lastView) {
        _lastViewIndex = lastView;
    }
    _viewImage->setVisible(true);
    _stepImage->setVisible(true);
    setMenuEnabled("next", false);
    _pageNumber = 0;
    showNextPage();
    // Has to follow showNextPage, which enables this button on every turn.
    setMenuEnabled("prev", false);
}

void CTutorialScene::showPageLabel() {
    if (engine::Label* page = getLabel("page")) {
        page->setString(formatA("%d/%d", _pageNumber, _tutorial->pageTotal));
    }
}

// Turns one page on, entering the next view when the current one has no more steps: with two steps
// in view 0, the page after (0, 1) is (1, 0). The last-page check at the top ensures that there is
// such a view. Next is locked and the touch area emptied until the delayed setFingerVisible call
// opens one of them for the new page.
void CTutorialScene::showNextPage() {
    if (_tutorial == nullptr || (_stepIndex >= 0 && isLastPage())) {
        return;
    }
    _stepIndex += 1;
    if (_stepIndex >= stepCount(_viewIndex)) {
        _viewIndex += 1;
        _stepIndex = 0;
    }
    setMenuEnabled("prev", true);
    setMenuEnabled("next", false);
    updateTexture();
    _pageNumber += 1;
    showPageLabel();
    setNavigatorVisible(true);
    setFakeTouchArea(engine::Rect());
    // The delayed call carries the number of its own page turn. If the player turns again before
    // the delay is over, the counter has moved on and the old call does nothing.
    int32_t token = ++_fingerToken;
    float delay = _isSelectionMode ? FINGER_DELAY_SELECTION : FINGER_DELAY_DIRECT;
    runAction(
        engine::Sequence::create(engine::DelayTime::create(delay),
                                 engine::CallFunc::create([this, token] { setFingerVisible(token, true); })));
}

// Goes one page back, and from the first step of a view to the last step of the view before: (1,
// 0) leads to (0, 1) when view 0 has two steps. The way forward is locked and released again just
// as in showNextPage.
void CTutorialScene::showPrevPage() {
    if (_tutorial == nullptr || isFirstPage()) {
        return;
    }
    _stepIndex -= 1;
    if (_stepIndex < 0) {
        _viewIndex -= 1;
        _stepIndex = stepCount(_viewIndex) - 1;
    }
    setMenuEnabled("next", false);
    if (isFirstPage()) {
        setMenuEnabled("prev", false);
    }
    updateTexture();
    _pageNumber -= 1;
    showPageLabel();
    setNavigatorVisible(true);
    setFakeTouchArea(engine::Rect());
    int32_t token = ++_fingerToken;
    float delay = _isSelectionMode ? FINGER_DELAY_SELECTION : FINGER_DELAY_DIRECT;
    runAction(
        engine::Sequence::create(engine::DelayTime::create(delay),
                                 engine::CallFunc::create([this, token] { setFingerVisible(token, true); })));
}

bool CTutorialScene::isFirstPage() const {
    return _viewIndex == _firstViewIndex && _stepIndex == 0;
}

bool CTutorialScene::isLastPage() const {
    return _viewIndex == _lastViewIndex && _stepIndex + 1 == stepCount(_viewIndex);
}

// The pictures are looked up as frames, which know their size on screen whatever their pixel size.
void CTutorialScene::updateTexture() {
    if (_tutorial == nullptr || _viewIndex < 0 ||
        _viewIndex >= static_cast<int32_t>(_tutorial->viewPictures.size())) {
        return;
    }
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    engine::SpriteFrame* view =
        frames->getSpriteFrameByName(_tutorial->viewPictures[static_cast<size_t>(_viewIndex)]);
    // The steps of a view share its picture, so the swap is skipped while the texture stays the
    // same. The new texture is retained first and the old one released only after the sprite has
    // moved over. The field is assigned last because releaseViewTexture sets it to null.
    if (view != nullptr && view->getTexture() != _viewTexture) {
        view->getTexture()->retain();
        _viewImage->setSpriteFrame(view);
        releaseViewTexture();
        _viewTexture = view->getTexture();
    }
    const TutorialStepInfo* step = currentStep();
    if (step == nullptr || _stepIndex < 0 || _stepIndex >= static_cast<int32_t>(step->stepPictures.size())) {
        return;
    }
    engine::SpriteFrame* picture =
        frames->getSpriteFrameByName(step->stepPictures[static_cast<size_t>(_stepIndex)]);
    if (picture == nullptr) {
        return;
    }
    // There is no comparison here, so the new texture can be the one already held. Retaining
    // before releaseStepTexture keeps it alive in that case.
    picture->getTexture()->retain();
    _stepImage->setSpriteFrame(picture);
    releaseStepTexture();
    _stepTexture = picture->getTexture();
}

// Takes the texture out of the cache as well as dropping this scene's hold, so that pictures of
// pages left behind do not pile up. It does nothing when no texture is held, so goHome and the
// destructor can both call it.
void CTutorialScene::releaseViewTexture() {
    if (_viewTexture == nullptr) {
        return;
    }
    engine::TextureCache::getInstance()->removeTexture(_viewTexture);
    _viewTexture->release();
    _viewTexture = nullptr;
}

void CTutorialScene::releaseStepTexture() {
    if (_stepTexture == nullptr) {
        return;
    }
    engine::TextureCache::getInstance()->removeTexture(_stepTexture);
    _stepTexture->release();
    _stepTexture = nullptr;
}

// When showing, it first moves the navigator and the finger to the places given by the current
// step; a step without a navigator position leaves them where they were. The finger node becomes
// visible with the rest but plays "hide" until setFingerVisible starts its real animation.
void CTutorialScene::setNavigatorVisible(bool visible) {
    const TutorialStepInfo* step = currentStep();
    // The step index can be -1 before the first page, which would become a huge number as size_t.
    size_t index = static_cast<size_t>(std::max(_stepIndex, 0));
    if (visible && step != nullptr && index < step->navigatorPositions.size()) {
        engine::Vec2 at = step->navigatorPositions[index] + _viewOrigin;
        if (_navigatorBg != nullptr) {
            _navigatorBg->setPosition(at);
        }
        for (size_t i = 0; i < _navigatorOffsets.size(); ++i) {
            if (CAlmightyMenu* menu = getMenu(NAVIGATOR_NODES[i])) {
                menu->setPosition(at + _navigatorOffsets[i]);
            } else if (engine::Label* label = getLabel(NAVIGATOR_NODES[i])) {
                label->setPosition(at + _navigatorOffsets[i]);
            }
        }
        if (_finger != nullptr && index < step->fingerPositions.size()) {
            _finger->setPosition(step->fingerPositions[index] + _viewOrigin);
            _finger->play("hide", false);
        }
    }
    if (_navigatorBg != nullptr) {
        _navigatorBg->setVisible(visible);
    }
    for (const char* name : NAVIGATOR_NODES) {
        if (CAlmightyMenu* menu = getMenu(name)) {
            menu->setVisible(visible);
        }
        if (engine::Label* label = getLabel(name)) {
            label->setVisible(visible);
        }
    }
    if (_finger != nullptr) {
        _finger->setVisible(visible);
    }
}

// Ends the wait after a page turn. A step without a touch area enables the next button; a step
// with one leaves that button locked and puts the invisible menu over the area, so the player goes
// on by touching the picture itself. On the last page both stay off.
void CTutorialScene::setFingerVisible(int32_t token, bool on) {
    if (token != _fingerToken) {
        return;
    }
    const TutorialStepInfo* step = currentStep();
    size_t index = static_cast<size_t>(std::max(_stepIndex, 0));
    if (step == nullptr || index >= step->touchAreas.size()) {
        return;
    }
    const engine::Rect& area = step->touchAreas[index];
    // The last page turns no further: its control, if any, stays a picture.
    if (isZero(area) || isLastPage()) {
        setFakeTouchArea(engine::Rect());
        setMenuEnabled("next", !isLastPage());
    } else if (on) {
        // Shifted by the view's corner, because the step text counts from there.
        setFakeTouchArea(engine::Rect(area.origin + _viewOrigin, area.size));
    } else {
        setFakeTouchArea(engine::Rect());
    }
    if (_finger == nullptr) {
        return;
    }
    _finger->setVisible(on);
    if (on && index < step->fingerAnimations.size() && !step->fingerAnimations[index].empty()) {
        _finger->play(step->fingerAnimations[index], true);
    } else {
        _finger->play("hide", false);
    }
}

// Returns from the pages to the selection within the same scene. With _tutorial set to null,
// showNextPage and showPrevPage return at once until another tutorial starts.
void CTutorialScene::goHome() {
    _viewImage->setVisible(false);
    _stepImage->setVisible(false);
    setNavigatorVisible(false);
    // Finger calls still on their way belong to the pages left behind.
    ++_fingerToken;
    setFakeTouchArea(engine::Rect());
    if (_finger != nullptr) {
        _finger->play("hide", false);
    }
    _tutorial = nullptr;
    setTutorialSelectionNodeVisible(true);
    releaseViewTexture();
    releaseStepTexture();
}

void CTutorialScene::setPopupResult(const std::string& command) {
    if (_gameStatus != nullptr && _gameStatus->_popupSceneResult) {
        _gameStatus->_popupSceneResult->sceneName = getSceneName();
        _gameStatus->_popupSceneResult->command = command;
    }
}

// Closes the whole scene. The counter is raised so that a finger call still waiting finds itself
// out of date.
void CTutorialScene::goPreviousScene(bool notify) {
    setPopupResult("close");
    ++_fingerToken;
    hide(notify, notify ? NOTIFY_DELAY : 0.0f);
}

void CTutorialScene::askQuestion(const std::string& key) {
    if (_gameStatus != nullptr && _gameStatus->_popupSceneResult) {
        // The message box reports just its answer, so the key is kept here for
        // procCallbackFromPopupScene to know which question was meant.
        _gameStatus->_popupSceneResult->questionKey = key;
    }
    // The text is set through a static call and must be in place before the box is created by the
    // function passed below.
    CMessageBoxScene::setText(tutorialText(key), "");
    CBasePopupScene::showPopupScene(
        this, "message_box", "yes_no", [] { return CMessageBoxScene::create(); }, -1, false);
}

void CTutorialScene::procMenu(const std::string& name) {
    if (name == "close") {
        setPopupResult("close");
        ++_fingerToken;
        hide(false, 0.0f);
    } else if (name == "prev") {
        showPrevPage();
    } else if (name == "next") {
        showNextPage();
    } else if (name == "home") {
        // On the last page home leaves without asking; earlier it asks first, and
        // procCallbackFromPopupScene carries out the answer.
        if (isLastPage()) {
            if (_isSelectionMode) {
                goHome();
            } else {
                goPreviousScene(false);
            }
        } else {
            askQuestion(_isSelectionMode ? "home_question" : "gameplay_question");
        }
    } else if (name == "fake_touch") {
        setFakeTouchArea(engine::Rect());
        showNextPage();
    } else if (name.find("tutorial_") != std::string::npos) {
        // "tutorial_2" gives 2, the chaos tutorial. The range is checked before the cast, and a
        // button whose tutorial has no pages does nothing.
        int type = __UsefulFunction::extractNumberFromString(name);
        if (type >= 0 && type < TUTORIAL_TYPE_COUNT &&
            getTutorial(static_cast<enTutorialType>(type)) != nullptr) {
            _curTutorialType = static_cast<enTutorialType>(type);
            _firstViewIndex = 0;
            _lastViewIndex = -1;
            startTutorial();
        }
    }
    CBasePopupScene::procMenu(name);
}

// Acts only on a yes from the message box: home_question returns to the selection and
// gameplay_question closes the scene. After any other answer the page stays as it was.
void CTutorialScene::procCallbackFromPopupScene() {
    if (_gameStatus != nullptr && _gameStatus->_popupSceneResult) {
        PopupSceneResult& result = *_gameStatus->_popupSceneResult;
        if (result.sceneName.find("message_box") != std::string::npos &&
            _gameStatus->_popupResultCode == CMessageBoxScene::ANSWER_YES) {
            if (result.questionKey == "home_question") {
                goHome();
            } else if (result.questionKey == "gameplay_question") {
                goPreviousScene(true);
            }
        }
    }
    CBasePopupScene::procCallbackFromPopupScene();
}

// Changes just the look of the pressed control; what it does is decided in procMenu.
void CTutorialScene::menuPressBegan(CAlmightyMenu*, const std::string& name) {
    PaneSupport::showPressedLook(*this, name);
}

void CTutorialScene::menuPressEnded(CAlmightyMenu*, const std::string& name) {
    PaneSupport::showReleasedLook(*this, name);
}
