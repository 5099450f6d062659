/*
 * Builds and runs the settings popup: it lays out the controls in code relative to the background
 * box, shows the stored sound settings and answers the button names passed to procMenu. init fixes
 * an order that later steps rely on: texts are set first, positions are then worked out from the
 * resulting widths, and the sound settings finally pick among the gauge pictures that the layout
 * step fetched. Volumes are held as steps 0 to 4 and converted to the sound manager's scale when
 * handed over. Play Games work is asynchronous: a request marks the bridge as waiting before the
 * hub starts it, and the login polls watch the bridge's status.
 */
#include "idle_battle/screens/CSettingsScene.h"

#include "app/CEnv.h"
#include "app/CGameStatus.h"
#include "app/CSoundManager.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "framework/util/StringUtil.h"
#include "idle_battle/constants/StringTableNames.h"
#include "idle_battle/framework/CAlmightyMenu.h"
#include "idle_battle/framework/CMessageBoxScene.h"
#include "idle_battle/model/CStringTable.h"
#include "idle_battle/model/GameDetails.h"
#include "idle_battle/model/PopupSceneResult.h"
#include "idle_battle/scenes/CGamePlayScene.h"
#include "idle_battle/screens/CCouponScene.h"
#include "idle_battle/screens/CTutorialScene.h"
#include "idle_battle/screens/PaneSupport.h"
#include "progress/CGPGBridge.h"
#include "progress/CUserManager.h"

namespace {

// The tutorial pages by kind, as the picture book names them.
const std::array<std::string, 4> kTutorialNames = {"gameplay", "inventory", "chaos", "enchant"};
// The volumes of the five steps on the sound manager's 0-100 scale.
constexpr int volumeSteps[CSettingsScene::kVolumeStepCount] = {20, 40, 60, 80, 100};

const engine::Color4B kOutline(65, 65, 84, 255);
constexpr int kOutlineWidth = 4;
constexpr int kVersionMajor = 1;
constexpr int kVersionMinor = 33;
// Layout distances in the units of the background's box. The drops are measured down from its top
// edge, and kMargin runs inwards from its left edge.
constexpr float kMargin = 30.0f;
constexpr float kGap = 10.0f;
constexpr float kButtonGap = 15.0f;
constexpr float kTitleDrop = 50.0f;
constexpr float kFirstRowDrop = 120.0f;
constexpr float kRowPitch = 85.0f;
// A box button's face lies above the middle of its picture by this share of its height, over the
// side drawn below it; the caption sits on the face, which matters most for the tall data button.
constexpr float kFaceRise = 3.0f / 70.0f;
constexpr float kPollSeconds = 0.1f;
// Each key names one scheduled poll, so that a poll can unschedule itself without stopping
// another. The keys have to stay different from each other.
constexpr const char* kSaveCheckKey = "check_gpg_save_game";
constexpr const char* kLogoutCheckKey = "check_gpg_logout";
constexpr const char* kLoginCheckKey = "check_gpg_login";

// Each name is used twice, as the label's name in the layout and as its key in the settings string
// table, so a new entry needs both. The version label is left out because its text is formatted
// from numbers.
const char* const kKeyedLabels[] = {"title",         "bgm",       "sound_effect",    "gpg_save_game",
                                    "gpg_reconnect", "patch_log", "next_patch_info", "db_management",
                                    "tutorial",      "credits",   "exit_app",        "coupon"};

// Looks the key up in the settings table; without a string table the result is an empty string, so
// callers need no check of their own.
std::string text(const std::string& key) {
    CStringTable* strings = CEnv::getInstance()->getStringTable();
    return strings != nullptr ? strings->getString(TABLE_SETTINGS, key) : std::string();
}

// A missing control counts as zero wide, which lets the layout sums below run without null checks;
// its neighbours then simply move closer.
float widthOf(CAlmightyMenu* menu) {
    return menu != nullptr ? menu->getBoundingBox().size.width : 0.0f;
}

float widthOf(engine::Node* node) {
    return node != nullptr ? node->getBoundingBox().size.width : 0.0f;
}

} // namespace

CSettingsScene::CSettingsScene() {
    _gameStatus = CEnv::getInstance()->getGameStatus();
    // Borrowed from the game status, which keeps the ownership. It stays null without a status, so
    // each use in this class checks it first.
    _gameDetails = _gameStatus != nullptr ? _gameStatus->_gameDetails.get() : nullptr;
    enableTouch(false);
}

CSettingsScene::~CSettingsScene() = default;

CSettingsScene* CSettingsScene::create() {
    auto* popup = new CSettingsScene();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

// A step outside 0 to 4 gives 0 instead of reading past the table.
int CSettingsScene::volumeOfStep(int step) {
    return step >= 0 && step < kVolumeStepCount ? volumeSteps[step] : 0;
}

// Searches from the top for the highest step whose lower neighbour is still below the volume, so a
// value between two steps is rounded up. For 50, steps 4 and 3 fail against 80 and 60, and step 2
// passes against 40, which shows as 60. Exactly 40 gives step 1, 0 to 20 give step 0, and anything
// above 80 gives step 4. The result is therefore a valid table index as long as current is one.
int CSettingsScene::stepOfVolume(int volume, int current) {
    if (volume < 0) {
        return current;
    }
    for (int step = kVolumeStepCount - 1; step > 0; --step) {
        if (volume > volumeSteps[step - 1]) {
            return step;
        }
    }
    return 0;
}

bool CSettingsScene::init() {
    if (!CBasePopupScene::init() || !loadLayoutRecords(kRecordName)) {
        return false;
    }
    // The order matters: setInitialPosition needs the label widths measured here, and
    // loadSettingDb needs the gauge frames that setInitialPosition stores.
    initLabels();
    setInitialPosition();
    loadSettingDb();
    enableGpgMenus();
    if (CAlmightyMenu* menu = getMenu("db_management")) {
        menu->setVisible(true);
    }
    if (engine::Label* label = getLabel("db_management")) {
        label->setVisible(true);
    }
    return true;
}

void CSettingsScene::initLabels() {
    for (const char* name : kKeyedLabels) {
        if (engine::Label* label = getLabel(name)) {
            PaneSupport::setBlackShadow(label, PaneSupport::kPressShadowOffset);
            label->setString(text(name));
        }
    }
    engine::Label* version = getLabel("version");
    PaneSupport::setBlackShadow(version, PaneSupport::kPressShadowOffset);
    // Measured only after the texts are set, since the width depends on the translated string.
    // Taking the wider of the two labels lets both sound rows start their switches in the same
    // column.
    _maxSoundLabelWidth = std::max(widthOf(getLabel("bgm")), widthOf(getLabel("sound_effect")));
    if (engine::Label* label = getLabel("db_management")) {
        label->enableOutline(kOutline, kOutlineWidth);
    }
    if (version != nullptr) {
        // The numbers are joined without padding: 1 and 33 give "ver 1.33", while a minor number
        // of 5 would read "ver 1.5".
        version->setString(formatA("ver %d.%d", kVersionMajor, kVersionMinor));
    }
}

// Places everything from the edges of the background box; without a background, a default
// rectangle is used instead. Measured down from the top edge, the sound rows lie at 120 and 205,
// the two Play Games buttons at 290 and 375, and the two rows of three buttons at 460 and 545.
void CSettingsScene::setInitialPosition() {
    engine::Scale9Sprite* bg = getScale9Sprite("bg");
    const engine::Rect box = bg != nullptr ? bg->getBoundingBox() : engine::Rect();
    const float x = box.getMinX();
    if (engine::Label* title = getLabel("title")) {
        title->setPosition(engine::Vec2(box.getMidX(), box.getMaxY() - kTitleDrop));
    }
    if (CAlmightyMenu* close = getMenu("close")) {
        close->setPosition(engine::Vec2(box.getMaxX(), box.getMaxY()));
    }
    if (engine::Label* version = getLabel("version")) {
        version->setPosition(engine::Vec2(box.getMaxX() - 10.0f, box.getMinY() + 10.0f));
    }
    const float y1 = box.getMaxY() - kFirstRowDrop;
    placeSoundRow("bgm", y1, _bgmVolumeFrames);
    placeSoundRow("sound_effect", y1 - kRowPitch, _effectVolumeFrames);

    const float y3 = y1 - 2.0f * kRowPitch;
    CAlmightyMenu* data = getMenu("db_management");
    if (data != nullptr) {
        // The data button stands beside two rows, so its centre lies halfway between them: with
        // rows at 290 and 375 below the top, it sits at 332.5.
        data->setPosition(engine::Vec2(x + kMargin + widthOf(data) / 2.0f, y3 - kRowPitch / 2.0f));
    }
    const float gpgLeft = x + kMargin + widthOf(data) + kButtonGap;
    if (CAlmightyMenu* save = getMenu("gpg_save_game")) {
        save->setPosition(engine::Vec2(gpgLeft + widthOf(save) / 2.0f, y3));
    }
    if (CAlmightyMenu* reconnect = getMenu("gpg_reconnect")) {
        reconnect->setPosition(engine::Vec2(gpgLeft + widthOf(reconnect) / 2.0f, y3 - kRowPitch));
    }
    const float y4 = y3 - 2.0f * kRowPitch;
    placeButtonRow({"patch_log", "next_patch_info", "coupon"}, x + kMargin, y4);
    placeButtonRow({"tutorial", "credits", "exit_app"}, x + kMargin, y4 - kRowPitch);
    // Captions are separate labels that share their button's name, so this has to run after the
    // buttons have their final positions.
    for (const char* name : {"db_management", "gpg_save_game", "gpg_reconnect", "patch_log",
                             "next_patch_info", "coupon", "tutorial", "credits", "exit_app"}) {
        CAlmightyMenu* menu = getMenu(name);
        engine::Label* label = getLabel(name);
        if (menu != nullptr && label != nullptr) {
            // The lift grows with the button: a picture 70 high raises its caption by 3, one 140
            // high by 6.
            const float rise = menu->getBoundingBox().size.height * kFaceRise;
            label->setPosition(menu->getPosition() + engine::Vec2(0.0f, rise));
        }
    }
}

// Sets one sound row from left to right and fetches its five gauge pictures. column is the centre
// of the control being placed, so each advance adds half of the old width and half of the next.
// With the box's left edge at 0, a label width of 100, a switch 60 wide, arrows of 40 and a gauge
// of 200, the centres are 170, 230, 350 and 470.
void CSettingsScene::placeSoundRow(const std::string& prefix, float y,
                                   std::array<engine::SpriteFrame*, kVolumeStepCount>& frames) {
    const engine::Rect box =
        getScale9Sprite("bg") != nullptr ? getScale9Sprite("bg")->getBoundingBox() : engine::Rect();
    if (engine::Label* label = getLabel(prefix)) {
        label->setPosition(engine::Vec2(box.getMinX() + kMargin, y));
    }
    CAlmightyMenu* on = getMenu(prefix + "_on");
    CAlmightyMenu* off = getMenu(prefix + "_off");
    CAlmightyMenu* down = getMenu(prefix + "_volume_down");
    CAlmightyMenu* up = getMenu(prefix + "_volume_up");
    engine::Sprite* gauge = getSprite(prefix + "_volume");
    float column = box.getMinX() + kMargin + _maxSoundLabelWidth + kGap + widthOf(on) / 2.0f;
    // Both switch pictures share one spot because showSwitch shows just one of them at a time.
    for (CAlmightyMenu* menu : {on, off}) {
        if (menu != nullptr) {
            menu->setPosition(engine::Vec2(column, y));
        }
    }
    column += kGap + widthOf(on) / 2.0f + widthOf(down) / 2.0f;
    if (down != nullptr) {
        down->setPosition(engine::Vec2(column, y));
    }
    column += widthOf(down) / 2.0f + widthOf(gauge) / 2.0f;
    if (gauge != nullptr) {
        gauge->setPosition(engine::Vec2(column, y));
    }
    column += widthOf(gauge) / 2.0f + widthOf(up) / 2.0f;
    if (up != nullptr) {
        up->setPosition(engine::Vec2(column, y));
    }
    for (int step = 0; step < kVolumeStepCount; ++step) {
        // The frame names carry the volume and not the step, such as "bgm_volume_60" for step 2,
        // so a change to volumeSteps needs pictures with matching names.
        frames[step] = getSpriteFrame(formatA("%s_volume_%d", prefix.c_str(), volumeSteps[step]));
    }
}

// x is the left edge of the next free space. From x = 30 with buttons 200 wide, the first centre
// is 130, the next left edge 245 and the second centre 345. A missing button takes up no space, so
// the following ones close the gap.
void CSettingsScene::placeButtonRow(const std::array<const char*, 3>& names, float x, float y) {
    for (const char* name : names) {
        CAlmightyMenu* menu = getMenu(name);
        if (menu == nullptr) {
            continue;
        }
        menu->setPosition(engine::Vec2(x + widthOf(menu) / 2.0f, y));
        x += widthOf(menu) + kButtonGap;
    }
}

void CSettingsScene::showSwitch(const std::string& onName, const std::string& offName, bool on) {
    if (CAlmightyMenu* menu = getMenu(onName)) {
        menu->setVisible(on);
    }
    if (CAlmightyMenu* menu = getMenu(offName)) {
        menu->setVisible(!on);
    }
}

void CSettingsScene::loadSettingDb() {
    // These pointers are stored before the sound manager is checked, because changeVolumeStep uses
    // the gauge sprites even when there is no manager.
    _bgmOnMenu = getMenu("bgm_on");
    _bgmOffMenu = getMenu("bgm_off");
    _effectOnMenu = getMenu("sound_effect_on");
    _effectOffMenu = getMenu("sound_effect_off");
    _bgmVolumeSprite = getSprite("bgm_volume");
    _effectVolumeSprite = getSprite("sound_effect_volume");
    CSoundManager* sound = CEnv::getInstance()->getSoundManager();
    if (sound == nullptr) {
        return;
    }
    showSwitch("bgm_on", "bgm_off", sound->isBgmOn());
    showSwitch("sound_effect_on", "sound_effect_off", sound->isEffectOn());
    // The present step is passed in as the fallback, so a negative volume leaves the gauge where
    // it was. The step then indexes the frame array directly, which relies on it staying within 0
    // to 4.
    _bgmVolumeStep = stepOfVolume(sound->getBgmVolume(), _bgmVolumeStep);
    _effectVolumeStep = stepOfVolume(sound->getEffectVolume(), _effectVolumeStep);
    if (_bgmVolumeSprite != nullptr && _bgmVolumeFrames[_bgmVolumeStep] != nullptr) {
        _bgmVolumeSprite->setSpriteFrame(_bgmVolumeFrames[_bgmVolumeStep]);
    }
    if (_effectVolumeSprite != nullptr && _effectVolumeFrames[_effectVolumeStep] != nullptr) {
        _effectVolumeSprite->setSpriteFrame(_effectVolumeFrames[_effectVolumeStep]);
    }
}

// Keeps a second save or reconnect from being started while a saved-games request is unanswered.
// It reads the status once and does not follow it, so it has to be called again when the popup is
// shown.
void CSettingsScene::enableGpgMenus() {
    const bool waiting = CGPGBridge::getInstance()->getSavedGamesStatus() == GPG_SAVED_GAMES_WAITING_RESPONSE;
    for (const char* name : {"gpg_save_game", "gpg_reconnect"}) {
        if (CAlmightyMenu* menu = getMenu(name)) {
            menu->setEnabled(!waiting);
        }
    }
}

void CSettingsScene::open() {
    if (isOpened()) {
        return;
    }
    PaneSupport::standardOpen(*this);
    // The popup is reused between openings, so the state set in init may be outdated by now and is
    // read again.
    enableGpgMenus();
}

void CSettingsScene::close() {
    PaneSupport::standardClose(*this);
}

bool CSettingsScene::isOpened() {
    // Visibility is the only record of being open, so hiding the popup in any other way also
    // counts as closing it.
    return isVisible();
}

bool CSettingsScene::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    return CBaseScene::onTouchBegan(touch, event);
}

void CSettingsScene::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    CBaseScene::onTouchMoved(touch, event);
}

void CSettingsScene::menuPressBegan(CAlmightyMenu*, const std::string& name) {
    PaneSupport::showPressedLook(*this, name);
}

void CSettingsScene::menuPressEnded(CAlmightyMenu*, const std::string& name) {
    PaneSupport::showReleasedLook(*this, name);
}

// Moves one volume by delta steps and updates the gauge and the sound manager. A move past either
// end is ignored: from step 4, up would give 5 and nothing changes, while from step 2, up gives
// step 3 and volume 80. The step and the picture change even without a sound manager.
void CSettingsScene::changeVolumeStep(bool music, int delta) {
    // A reference, so that the assignment below writes the member itself.
    int& step = music ? _bgmVolumeStep : _effectVolumeStep;
    const int next = step + delta;
    if (next < 0 || next >= kVolumeStepCount) {
        return;
    }
    step = next;
    engine::Sprite* gauge = music ? _bgmVolumeSprite : _effectVolumeSprite;
    engine::SpriteFrame* frame = music ? _bgmVolumeFrames[step] : _effectVolumeFrames[step];
    if (gauge != nullptr && frame != nullptr) {
        gauge->setSpriteFrame(frame);
    }
    CSoundManager* sound = CEnv::getInstance()->getSoundManager();
    if (sound == nullptr) {
        return;
    }
    // Only a loaded record of a signed-in player is written back; before that the volume is kept
    // for this run alone.
    CUserManager* user = CEnv::getInstance()->getUserManager();
    const bool save = user != nullptr && user->isDataLoadedFromServerDb();
    if (music) {
        sound->setBgmVolume(volumeSteps[step], save);
    } else {
        sound->setEffectVolume(volumeSteps[step], save);
    }
}

void CSettingsScene::showInfoBox(const std::string& textKey, const std::string& titleKey) {
    // The texts are handed over through a static call, so they must be set before showPopupScene
    // runs the factory that creates the box.
    CMessageBoxScene::setText(text(textKey), text(titleKey));
    CBasePopupScene* box = CBasePopupScene::showPopupScene(
        this, "message_box", "ok", [] { return CMessageBoxScene::create(); }, -1, false);
    if (auto* messageBox = dynamic_cast<CMessageBoxScene*>(box)) {
        messageBox->setAlignment(0);
    }
}

// Handles this popup's own names, then passes the name on to the base class. No branch returns
// early, so the base sees handled and unknown names alike, and sees them after the work here is
// done.
void CSettingsScene::procMenu(const std::string& name) {
    CGamePlayScene* hub = _gameDetails != nullptr ? _gameDetails->hubScene : nullptr;
    PopupSceneResult* result = _gameStatus != nullptr ? _gameStatus->_popupSceneResult.get() : nullptr;
    if (name == "close") {
        if (result != nullptr) {
            result->sceneName = getSceneName();
            result->command = "close";
        }
    } else if (name == "bgm_on") {
        // The name is that of the picture that was pressed, which shows the present state;
        // pressing "bgm_on" therefore switches to the off picture, and the other way round.
        showSwitch("bgm_on", "bgm_off", false);
    } else if (name == "bgm_off") {
        showSwitch("bgm_on", "bgm_off", true);
        if (hub != nullptr) {
            hub->playBgm("");
        }
    } else if (name == "sound_effect_on") {
        showSwitch("sound_effect_on", "sound_effect_off", false);
    } else if (name == "sound_effect_off") {
        showSwitch("sound_effect_on", "sound_effect_off", true);
    } else if (name == "bgm_volume_up" || name == "bgm_volume_down") {
        changeVolumeStep(true, name == "bgm_volume_up" ? 1 : -1);
    } else if (name == "sound_effect_volume_up" || name == "sound_effect_volume_down") {
        changeVolumeStep(false, name == "sound_effect_volume_up" ? 1 : -1);
    } else if (name == "db_management") {
        showInfoBox("db_management_text", "db_management_title");
    } else if (name == "patch_log") {
        showInfoBox("patch_log_text", "patch_log");
    } else if (name == "next_patch_info") {
        showInfoBox("next_patch_info_text", "next_patch_info");
    } else if (name == "credits") {
        showInfoBox("credits_text", "credits");
    } else if (name == "gpg_save_game") {
        // The save waits with the popup's menus locked, but "close" stays usable so that the player
        // is never shut in while the saved game answers.
        lockAllMenus();
        // Has to follow the lock above, which would otherwise take "close" with it.
        if (CAlmightyMenu* close = getMenu("close")) {
            close->unlock();
        }
        schedule([this](float elapsed) { checkGpgSaveGame(elapsed); }, kPollSeconds, kSaveCheckKey);
        // The waiting mark is set before the hub starts the save; set afterwards, it could
        // overwrite an answer that had already come in. enableGpgMenus reads the same mark.
        CGPGBridge::getInstance()->setSavedGamesStatus(GPG_SAVED_GAMES_WAITING_RESPONSE);
        if (hub != nullptr) {
            hub->gpgSaveGame();
        }
        if (engine::Label* label = getLabel("gpg_save_game")) {
            label->setString(text("gpg_save_game_doing"));
        }
    } else if (name == "tutorial") {
        // Static state again, so it is set before the tutorial popup is created.
        CTutorialScene::setTutorial(TUTORIAL_TYPE_NONE, 0, -1);
        CBasePopupScene::showPopupScene(
            this, "tutorial", [] { return CTutorialScene::create(); }, -1, false);
    } else if (name == "exit_app") {
        if (result != nullptr) {
            // Records which question is being asked in the shared popup result before the yes/no
            // box opens.
            result->questionKey = "exit_app";
        }
        CMessageBoxScene::setText(text("question_exit_app"), "");
        CBasePopupScene::showPopupScene(
            this, "message_box", "yes_no", [] { return CMessageBoxScene::create(); }, -1, false);
    } else if (name == "coupon") {
        CBasePopupScene::showPopupScene(
            this, "coupon", [] { return CCouponScene::create(); }, -1, false);
    }
    CBasePopupScene::procMenu(name);
}

// Calls CBaseScene by name, so any handling of its own in CBasePopupScene is bypassed, as in the
// two touch methods above.
void CSettingsScene::procCallbackFromPopupScene() {
    CBaseScene::procCallbackFromPopupScene();
}

void CSettingsScene::checkGpgSaveGame(float) {
    // The saved game reports through the hub's own poll: nothing to do here.
}

// First half of a reconnect. It does nothing while the bridge waits, then removes itself; if the
// player is now disconnected or still connected, it starts the login and hands over to
// checkGpgLogin. Any other status ends the sequence here.
void CSettingsScene::checkGpgLogout(float) {
    CGPGBridge* bridge = CGPGBridge::getInstance();
    const enGpgLoginStatus status = bridge->getLoginStatus();
    if (status == GPG_LOGIN_STATUS_WAITING_RESPONSE) {
        return;
    }
    unschedule(kLogoutCheckKey);
    if (status != GPG_LOGIN_STATUS_DISCONNECTED && status != GPG_LOGIN_STATUS_CONNECTED) {
        return;
    }
    schedule([this](float elapsed) { checkGpgLogin(elapsed); }, kPollSeconds, kLoginCheckKey);
    // Must come before the login call: checkGpgLogin takes any status other than waiting as the
    // answer, so the old status would end its poll at once.
    bridge->setLoginStatus(GPG_LOGIN_STATUS_WAITING_RESPONSE);
    if (CGamePlayScene* hub = _gameDetails != nullptr ? _gameDetails->hubScene : nullptr) {
        hub->gpgLogin();
    }
}

// Second half of a reconnect. Success and failure are treated alike: once the wait is over, the
// menus are unlocked and the button gets its normal caption back.
void CSettingsScene::checkGpgLogin(float) {
    if (CGPGBridge::getInstance()->getLoginStatus() == GPG_LOGIN_STATUS_WAITING_RESPONSE) {
        return;
    }
    unschedule(kLoginCheckKey);
    unlockAllMenus();
    if (engine::Label* label = getLabel("gpg_reconnect")) {
        label->setString(text("gpg_reconnect"));
    }
}

void CSettingsScene::exitApp(float) {
    // Leaving the game from the exit question is not asked for: deliberately empty.
}

void CSettingsScene::terminateApp() {
    engine::Director::getInstance()->end();
}
