/*
 * Builds and drives the layer of shooting characters. init loads the layout and gathers the tap
 * effects and the target mark; createCharacters, called later with a centre point, fills the
 * shared game details with bullet counts, damage labels, their actions and one record per
 * character. From then on update feeds the target position to the characters, moves ready bullets
 * and visible damage labels and times the target mark, while a touch plays a tap effect and
 * reports the tap to each character. Numbered layout items are gathered by counting up from 0
 * until a name is not found, so their numbers must have no gap.
 */
#include "idle_battle/screens/CCharacterScene.h"

#include "app/CEnv.h"
#include "app/CGameStatus.h"
#include "app/GameStop.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/Spawn.h"
#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "framework/util/StringUtil.h"
#include "idle_battle/framework/CProgressTimer.h"
#include "idle_battle/framework/CTransparentObject.h"
#include "idle_battle/framework/SceneTool.h"
#include "idle_battle/model/CCharacter.h"
#include "stage/CBullet.h"
#include "ui/CSpriteAnimation.h"
#include "ui/CsbPlayer.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The target mark stays one frame of the press delay beyond its own animation.
constexpr float TARGET_LINGER = 0.034f;

// Compares pointers only and deletes nothing: the items named in gone leave the list, the others
// keep their order, and the caller still has to free what was removed.
template <typename T> void removeAll(std::vector<T*>& list, const std::vector<T*>& gone) {
    list.erase(
        std::remove_if(list.begin(), list.end(),
                       [&gone](T* item) { return std::find(gone.begin(), gone.end(), item) != gone.end(); }),
        list.end());
}

} // namespace

// Touch stays off until init has loaded the layout. Without a game status _gameDetails stays null,
// and then createCharacters and update return without doing anything.
CCharacterScene::CCharacterScene() {
    if (CGameStatus* status = CEnv::getInstance()->getGameStatus()) {
        _gameDetails = status->_gameDetails.get();
    }
    enableTouch(false);
}

CCharacterScene* CCharacterScene::create() {
    auto* layer = new CCharacterScene();
    // A layer whose init fails has not been autoreleased yet, so it is deleted by hand here and
    // the caller gets null.
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// The order matters: the characters were built on the records in _characterDetails, so they go
// first. The records are then taken out of the shared list, and only after that freed, so the game
// details never hold a pointer to a deleted record.
CCharacterScene::~CCharacterScene() {
    for (CCharacter* character : _characters) {
        delete character;
    }
    forgetGameDetails();
    for (CharacterDetail* detail : _characterDetails) {
        delete detail;
    }
}

// The game details outlive this layer: what it filed there goes with it.
void CCharacterScene::forgetGameDetails() {
    if (_gameDetails == nullptr) {
        return;
    }
    // Gives back the retain that createDamageLabelActions took on each action.
    for (engine::Sequence* action : _gameDetails->damageLabelActions) {
        action->autorelease();
    }
    _gameDetails->damageLabelActions.clear();
    _gameDetails->nextDamageLabelAction = 0;
    _gameDetails->damageLabelActionCount = 0;
    // Only the records this layer filed are removed; others in the shared list stay. The label
    // lists below are simply emptied, because this layer does not own the labels through them, and
    // the counts and next positions return to 0 with them so that no index points into an empty
    // list.
    removeAll(_gameDetails->common.characters, _characterDetails);
    _gameDetails->normalDamageLabels.clear();
    _gameDetails->criticalDamageLabels.clear();
    _gameDetails->highestDamageLabels.clear();
    _gameDetails->normalDamageLabelCount = 0;
    _gameDetails->criticalDamageLabelCount = 0;
    _gameDetails->highestDamageLabelCount = 0;
    _gameDetails->nextNormalDamageLabel = 0;
    _gameDetails->nextCriticalDamageLabel = 0;
    _gameDetails->nextHighestDamageLabel = 0;
}

// The layout records must be loaded before createTapVector and the target lookup ask for items by
// name. createTapVector also comes before gameModeIsChanged, which selects one of the name rows it
// fills.
bool CCharacterScene::init() {
    if (!CBasePopupScene::init()) {
        return false;
    }
    useMultiTouch();
    if (!loadLayoutRecords(kRecordName)) {
        return false;
    }
    createTapVector();
    enableTouch(true);
    gameModeIsChanged();
    _targetAnimation = getSpriteAnimation("target");
    return true;
}

// Collects tap_0, tap_1 and so on up to the first missing number, then builds two rows of three
// animation names, tap0_0 to tap0_2 and tap1_0 to tap1_2. The random numbers are drawn once here,
// so a tap later only reads the next entry.
void CCharacterScene::createTapVector() {
    for (int i = 0;; ++i) {
        CsbPlayer* tap = getCsbPlayer(formatA("tap_%d", i));
        if (tap == nullptr) {
            break;
        }
        _tapEffects.push_back(tap);
    }
    _tapEffectCount = static_cast<int>(_tapEffects.size());
    for (int row = 0; row < 2; ++row) {
        _tapAnimationNames[row].clear();
        for (int n = 0; n < 3; ++n) {
            _tapAnimationNames[row].push_back(formatA("tap%d_%d", row, n));
        }
    }
    CEnv* env = CEnv::getInstance();
    for (int& entry : _tapRandomSequence) {
        // Each entry is used as an index into a row of three names, so the range has to stay 0 to
        // 2 unless the rows change as well.
        entry = env->getRandomNumber(0, 2);
    }
    _tapRandomCount = kTapRandomCount;
}

// Only mode 1 selects the second row; other modes, or a missing game status, select the first. The
// pointer refers to a member array, so it stays valid when the names in the row are rebuilt.
void CCharacterScene::gameModeIsChanged() {
    CGameStatus* status = CEnv::getInstance()->getGameStatus();
    int mode = status != nullptr ? status->_gameMode : 0;
    _tapAnimationRow = &_tapAnimationNames[mode == 1 ? 1 : 0];
}

void CCharacterScene::createCharacters(const engine::Vec2& center) {
    // A second call changes nothing, which keeps the records and labels from being filed twice.
    // The three creation steps below use _gameDetails without a check of their own and rely on
    // this one.
    if (!_characters.empty() || _gameDetails == nullptr) {
        return;
    }
    createBullets();
    createDamageLabels();
    createDamageLabelActions();
    GridPositions cells;
    // Lays out one row with a column per character type; the result is keyed by column and row, so
    // character 2 reads its place from cell (2, 0).
    __SceneTool::calculateSpritePositionsFromCenter(
        center, engine::Vec2(float(CHARACTER_TYPE_COUNT), 1.0f), engine::Size(kCellSize, kCellSize),
        engine::Vec2(0.5f, 0.5f), engine::Size(0.0f, 0.0f), cells);
    for (int i = 0; i < CHARACTER_TYPE_COUNT; ++i) {
        auto* detail = new CharacterDetail();
        // The record goes into two lists: this layer's own, which decides what the destructor
        // frees, and the shared one, where the rest of the game finds it.
        _characterDetails.push_back(detail);
        _gameDetails->common.characters.push_back(detail);
        detail->index = i;
        detail->picture = getCsbPlayer(formatA("character_%d", i));
        detail->position = cells[engine::Vec2(float(i), 0.0f)];
        engine::Sprite* footholdBottom = getSprite(formatA("foothold_bottom_%d", i));
        engine::Sprite* foothold = getSprite(formatA("foothold_%d", i));
        engine::Sprite* bulletStart = getSprite(formatA("bullet_init_pos_%d", i));
        detail->fireSoundPath = getSoundEffectPath(formatA("gun_fire_%d", i));
        detail->explosionSoundPath = getSoundEffectPath(formatA("gun_bomb_%d", i));
        CCharacter* character = CCharacter::createObject(detail, footholdBottom, foothold, bulletStart);
        character->setDefaultAbilities();
        addCharacterWidget(character);
        character->appear();
        // Characters are appended in type order, which is what lets getCharacter use the type as
        // an index.
        _characters.push_back(character);
    }
}

// Counts the bullets the layout offers for each character: with bullet_2_0 to bullet_2_3 present
// and bullet_2_4 absent, character 2 gets a count of 4. Firing starts again from bullet 0.
void CCharacterScene::createBullets() {
    for (int i = 0; i < CHARACTER_TYPE_COUNT; ++i) {
        int count = 0;
        while (getCsbPlayer(formatA("bullet_%d_%d", i, count)) != nullptr) {
            ++count;
        }
        _gameDetails->bulletCount[i] = count;
        _gameDetails->nextBulletIndex[i] = 0;
    }
}

// Appends the labels of one damage kind and gives them the same outline. The width is read as
// text, so text that is not a number gives 0, and a missing colour entry leaves the default
// colour. If labels 0 to 4 exist, count becomes 5; next starts at 0.
void CCharacterScene::collectDamageLabels(const char* boldKey, const char* colourKey, const char* labelFormat,
                                          std::vector<engine::Label*>& labels, int32_t& count,
                                          int32_t& next) {
    int bold = std::atoi(getGameDetailInfo(boldKey).c_str());
    engine::Color3B colour;
    if (CTransparentObject* value = getTransparentObject(colourKey)) {
        colour = value->getColor3B();
    }
    for (int n = 0;; ++n) {
        engine::Label* label = getLabel(formatA(labelFormat, n));
        if (label == nullptr) {
            break;
        }
        label->enableOutline(engine::Color4B(colour.r, colour.g, colour.b, 255), bold);
        labels.push_back(label);
    }
    count = static_cast<int32_t>(labels.size());
    next = 0;
}

void CCharacterScene::createDamageLabels() {
    GameDetails& d = *_gameDetails;
    collectDamageLabels("outline_bold_of_normal_damage", "outline_color_of_normal_damage", "normal_damage_%d",
                        d.normalDamageLabels, d.normalDamageLabelCount, d.nextNormalDamageLabel);
    collectDamageLabels("outline_bold_of_critical_damage", "outline_color_of_critical_damage",
                        "critical_damage_%d", d.criticalDamageLabels, d.criticalDamageLabelCount,
                        d.nextCriticalDamageLabel);
    collectDamageLabels("outline_bold_of_highest_damage", "outline_color_of_highest_damage",
                        "highest_damage_%d", d.highestDamageLabels, d.highestDamageLabelCount,
                        d.nextHighestDamageLabel);
}

// Makes one action per label of the three kinds, so createDamageLabels must have set the counts
// first: 10 normal, 5 critical and 3 highest labels give 18 actions.
void CCharacterScene::createDamageLabelActions() {
    GameDetails& d = *_gameDetails;
    d.nextDamageLabelAction = 0;
    d.damageLabelActionCount =
        d.normalDamageLabelCount + d.criticalDamageLabelCount + d.highestDamageLabelCount;
    for (int i = 0; i < d.damageLabelActionCount; ++i) {
        // The label is set to 0.8 size at once, then shown and grown to full size in 0.1 seconds,
        // shrunk to 0.8 in 0.2 and faded out in 0.3, 0.6 seconds in total. The three moves add up
        // to -200 in y, apart from the rise that update adds.
        engine::Sequence* action = engine::Sequence::create(
            engine::ScaleTo::create(0.0f, 0.8f),
            engine::Spawn::create(engine::Show::create(), engine::FadeIn::create(0.0f),
                                  engine::ScaleTo::create(0.1f, 1.0f),
                                  engine::MoveBy::create(0.0f, engine::Vec2(0.0f, -50.0f))),
            engine::Spawn::create(engine::ScaleTo::create(0.2f, 0.8f),
                                  engine::MoveBy::create(0.2f, engine::Vec2(0.0f, -60.0f))),
            engine::Spawn::create(engine::FadeOut::create(0.3f),
                                  engine::MoveBy::create(0.3f, engine::Vec2(0.0f, -90.0f)),
                                  engine::ScaleTo::create(0.3f, 0.6f)));
        // The actions wait in the game details until a label needs them, so each is kept alive by
        // this retain until forgetGameDetails releases it.
        action->retain();
        d.damageLabelActions.push_back(action);
    }
}

void CCharacterScene::addCharacterWidget(CCharacter* character) {
    character->setWidget();
}

// Call it only after createCharacters: with an incomplete set the game is stopped. A type out of
// range is milder and just gives null.
CCharacter* CCharacterScene::getCharacter(enCharacterType type) const {
    if (_characters.size() != CHARACTER_TYPE_COUNT) {
        GameStop::Stop("the character layer does not hold its five characters");
        return nullptr;
    }
    if (type < 0 || type >= CHARACTER_TYPE_COUNT) {
        return nullptr;
    }
    return _characters[static_cast<size_t>(type)];
}

void CCharacterScene::showTargetingAction(engine::Node* node) {
    if (node == nullptr) {
        GameStop::Stop("the character layer was asked to mark no node");
        return;
    }
    _targetNode = node;
    // The short time set here holds only if there is no animation. Otherwise it is replaced by the
    // play time plus the linger, so an animation of 0.5 seconds keeps the mark for 0.534. A new
    // call replaces the node and time of the mark before it.
    _targetTimeLeft = TARGET_LINGER;
    if (_targetAnimation == nullptr) {
        return;
    }
    _targetAnimation->setPosition(node->getPosition());
    _targetAnimation->playOnce();
    _targetTimeLeft = _targetAnimation->getPlayTime() + TARGET_LINGER;
}

void CCharacterScene::update(float dt) {
    if (_gameDetails == nullptr) {
        return;
    }
    for (CCharacter* character : _characters) {
        // The target is handed over before the character's own update, so the character works with
        // this frame's position and not the last one.
        character->setNextTargetPosition(_gameDetails->targetPosition);
        character->update(dt);
    }
    // The shells steer toward the point their own record gives.
    for (const std::vector<CBullet*>& bullets : _gameDetails->bullets) {
        for (CBullet* bullet : bullets) {
            // Slots may be empty, and a bullet that is not ready is left where it is.
            if (bullet != nullptr && bullet->isActionReady()) {
                bullet->update(dt);
            }
        }
    }
    for (const auto* labels : {&_gameDetails->normalDamageLabels, &_gameDetails->criticalDamageLabels,
                               &_gameDetails->highestDamageLabels}) {
        for (engine::Label* label : *labels) {
            if (label->isVisible()) {
                // Scaled by dt, so the speed does not depend on the frame rate: a frame of 0.02
                // seconds lifts the label by 2 units.
                label->setPositionY(label->getPositionY() + kDamageRiseSpeed * dt);
            }
        }
    }
    if (_targetNode != nullptr && _targetTimeLeft > 0.0f) {
        _targetTimeLeft -= dt;
        if (_targetAnimation != nullptr) {
            // The node may move while it is marked, so the mark is placed on it again each frame
            // until the time runs out.
            _targetAnimation->setPosition(_targetNode->getPosition());
        }
        if (_targetTimeLeft <= 0.0f) {
            _targetNode = nullptr;
            _targetTimeLeft = 0.0f;
            if (_targetAnimation != nullptr) {
                _targetAnimation->setVisible(false);
            }
        }
    }
}

void CCharacterScene::showTapEffect(const engine::Vec2& location) {
    if (_tapEffectCount > 0) {
        // Effects are reused in turn, so quick taps can overlap: with three effects the index runs
        // 0, 1, 2 and back to 0. The random sequence wraps separately at its own length, so the
        // pairing of effect and animation shifts over time.
        CsbPlayer* effect = _tapEffects[static_cast<size_t>(_tapEffectIndex++)];
        effect->setPosition(location);
        const std::string& name =
            (*_tapAnimationRow)[static_cast<size_t>(_tapRandomSequence[_tapRandomIndex++])];
        effect->play(name, false);
        if (_tapEffectIndex >= _tapEffectCount) {
            _tapEffectIndex = 0;
        }
        if (_tapRandomIndex >= _tapRandomCount) {
            _tapRandomIndex = 0;
        }
    }
    // The characters get the tap even when the layout has no tap effects.
    for (CCharacter* character : _characters) {
        character->procUserTap();
    }
}

void CCharacterScene::onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event) {
    if (!isTouchDispatchEnabled()) {
        return;
    }
    CBasePopupScene::onTouchesBegan(touches, event);
    // Limits how many fingers count in one event: five touches arriving together give three taps.
    size_t taps = std::min(touches.size(), static_cast<size_t>(kTapsPerTouchEvent));
    for (size_t i = 0; i < taps; ++i) {
        showTapEffect(touches[i]->getLocation());
    }
}
