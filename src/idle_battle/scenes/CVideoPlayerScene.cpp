/*
 * Plays one video inside a laid-out view and keeps buttons, time labels and gauge in step with it.
 * Presses go out to the video view, and its events come back through videoEventCallback, which
 * settles the state and the button pair. Each frame, update reads the position, refreshes the
 * labels and watches for a return to the foreground. Such a return fills a queue of reserved
 * actions, and every PLAYING or PAUSED event releases the next one. The current path, play option
 * and episode counter are static, so they outlive a single screen.
 */
#include "idle_battle/scenes/CVideoPlayerScene.h"

#include "app/CEnv.h"
#include "app/GameStop.h"
#include "app/UsefulFunction.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "idle_battle/framework/CAlmightyMenu.h"
#include "idle_battle/framework/CProgressTimer.h"
#include "idle_battle/framework/CTransparentObject.h"
#include "screens/CVideoPlayer.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

namespace {

// The pause between a press or an event and the player action it leads to.
constexpr float kActionDelay = 0.034f;
// Out of 255, so the big play button is about 70 percent opaque and the picture shows through it.
constexpr uint8_t kBigPlayOpacity = 178;
// A touch past the right end of the gauge maps to just under the full length, so the seek lands
// before the end of the video.
constexpr float kTopPercentage = 99.9999f;
constexpr int kVideoViewZOrder = 1;

// Indexed by PlayOption, so the order here must follow the order of that enum.
constexpr std::array<const char*, CVideoPlayerScene::PLAY_OPTION_COUNT> kPlayOptionMenus = {
    "playopt_one", "playopt_all", "playopt_repeat_one", "playopt_repeat_all"};

// The format with each "%d" in turn replaced by the next number; any other '%' stays as it is, so a
// record's text never acts as a format of its own.
std::string fillNumbers(const std::string& format, const std::vector<int>& numbers) {
    // With the format "s%d_e%d" and the numbers 3 and 12 the result is "s3_e12". Once the numbers
    // run out, a further "%d" is copied as it stands.
    std::string out;
    size_t next = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format.compare(i, 2, "%d") == 0 && next < numbers.size()) {
            out += std::to_string(numbers[next++]);
            // Steps over the 'd' as well, as the pair counts as one placeholder.
            ++i;
        } else {
            out += format[i];
        }
    }
    return out;
}

// The folder part is dropped first, so digits in a directory name don't count. Callers take
// element 0 as the series and element 1 as the episode, and must check the size, since a name
// without digits gives an empty list.
std::vector<int> numbersInFileName(const std::string& path) {
    std::vector<int> numbers;
    __UsefulFunction::extractNumbersFromString(__UsefulFunction::getFileNameFromPath(path), numbers);
    return numbers;
}

} // namespace

// A scene whose init fails is deleted here and null is returned. Otherwise it is autoreleased, so
// the caller has to add it to a parent or retain it to keep it.
CVideoPlayerScene* CVideoPlayerScene::create() {
    auto* scene = new CVideoPlayerScene();
    if (!scene->init()) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

engine::Scene* CVideoPlayerScene::createScene() {
    CVideoPlayerScene* player = create();
    // Checked before the outer scene is made, so a failed player leaves nothing behind and the
    // caller gets null.
    if (player == nullptr) {
        return nullptr;
    }
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(player);
    return scene;
}

CVideoPlayerScene::~CVideoPlayerScene() = default;

// The parts tested here are used without a null test later on, "play_big" among them; other
// buttons may be missing from the records and are tested where they are used. The view has to
// exist before showPreviewImage runs, because that hides it.
bool CVideoPlayerScene::init() {
    if (!CBaseScene::init() || !loadLayoutRecords(kRecordName)) {
        return false;
    }
    CTransparentObject* viewPosition = getTransparentObject("video_view_pos");
    CTransparentObject* viewSize = getTransparentObject("video_view_size");
    _elapsedLabel = getLabel("elapsed_time");
    _remainedLabel = getLabel("remained_time");
    _progress = getProgressTimer("progress");
    if (viewPosition == nullptr || viewSize == nullptr || _elapsedLabel == nullptr ||
        _remainedLabel == nullptr || _progress == nullptr || getMenu("play_big") == nullptr) {
        GameStop::Stop("the video player lacks its view, its times, its gauge or its play button");
        return false;
    }
    _videoView = CVideoPlayer::create();
    if (_videoView == nullptr) {
        GameStop::Stop("the video player's view could not be made");
        return false;
    }
    _videoView->setPosition(viewPosition->getVec2());
    _videoView->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    _videoView->setContentSize(viewSize->getSize());
    addChild(_videoView, kVideoViewZOrder);
    // The event travels as a plain int, and videoEventCallback casts it back to the enum.
    _videoView->addEventListener([this](engine::Ref* sender, engine::ui::VideoPlayer::EventType event) {
        videoEventCallback(sender, static_cast<int>(event));
    });
    _videoView->setKeepAspectRatioEnabled(false);

    _progress->setPercentage(0.0f);
    _elapsedLabel->setString(formatTime(0.0f));
    _remainedLabel->setString(formatTime(0.0f));
    if (engine::Sprite* big = getMenu("play_big")->getSprite()) {
        big->setOpacity(kBigPlayOpacity);
    }
    // The touch area is the gauge three times as high, still centred on it. A gauge at y 100 with
    // height 20 gives an area from 80 to 140. The origin moves first, while the height is still
    // the gauge's own. The width stays as it is, because touches are turned into percentages by
    // it.
    _seekArea = _progress->getBoundingBox();
    _seekArea.origin.y -= _seekArea.size.height;
    _seekArea.size.height *= 3.0f;

    showPlayOptionMenu(_playOption);
    syncMenus();
    createPreviewImages();
    showPreviewImage(true);
    setKeyboardEnabled(true);
    return true;
}

// Frame updates run from the end of the entering transition to the start of the leaving one, so
// neither the idle count nor the foreground check runs during a transition.
void CVideoPlayerScene::onEnterTransitionDidFinish() {
    CBaseScene::onEnterTransitionDidFinish();
    (void)CEnv::getInstance()->isAppEnteredForeground();
    scheduleUpdate();
}

void CVideoPlayerScene::onExitTransitionDidStart() {
    unscheduleUpdate();
    CBaseScene::onExitTransitionDidStart();
}

// --- menus and previews --------------------------------------------------------------------------

void CVideoPlayerScene::showPlayOptionMenu(int option) {
    // An option out of range is stored too, but shows no button, and nextVideoAfterCompletion then
    // lets nothing follow.
    _playOption = option;
    if (option < 0 || option >= PLAY_OPTION_COUNT) {
        return;
    }
    // The button of the former option is not hidden here; procMenu does that before it calls.
    if (CAlmightyMenu* menu = getMenu(kPlayOptionMenus[option])) {
        menu->setVisible(true);
    }
}

// A direction is enabled when its path is not empty and the file exists. As both path getters
// return an empty string, both buttons end up disabled. Call it again whenever _curVideoPath
// changes.
void CVideoPlayerScene::syncMenus() {
    const engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string previous = getPrevAniPath();
    const std::string next = getNextAniPath();
    if (CAlmightyMenu* backward = getMenu("backward")) {
        backward->setEnabled(!previous.empty() && files->isFileExist(previous));
    }
    if (CAlmightyMenu* forward = getMenu("forward")) {
        forward->setEnabled(!next.empty() && files->isFileExist(next));
    }
}

void CVideoPlayerScene::createPreviewImages() {
    // The series' stills are not shipped, so the map of previews stays empty; the sample picture of
    // the records shows while no video plays.
    (void)numbersInFileName(_curVideoPath);
    (void)getSprite("preview_sample");
}

// With reset set, the screen goes back to idle: view hidden, big play button ready, both states
// cleared. Without it, only the previews are hidden, which is what the play paths need just before
// they show the view.
void CVideoPlayerScene::showPreviewImage(bool reset) {
    if (reset) {
        _videoView->setVisible(false);
        _state = STATE_IDLE;
        _reportedState = STATE_IDLE;
        CAlmightyMenu* big = getMenu("play_big");
        big->setVisible(true);
        big->setEnabled(true);
        activatePlayMenu(true);
    }
    const std::vector<int> numbers = numbersInFileName(_curVideoPath);
    // A name without an episode number shows no preview.
    const bool hasEpisode = numbers.size() >= 2;
    // The map's key is the episode number, so a name holding 3 and 12 would show the preview
    // stored under 12.
    for (auto& [episode, preview] : _previews) {
        preview->setVisible(reset && hasEpisode && episode == numbers[1]);
    }
}

// Shows and enables one button of the pair and hides and disables the other. It also ends the
// short time in which procMenu leaves the new button visible but disabled.
void CVideoPlayerScene::activatePlayMenu(bool play) {
    if (CAlmightyMenu* menu = getMenu("play")) {
        menu->setVisible(play);
        menu->setEnabled(play);
    }
    if (CAlmightyMenu* menu = getMenu("pause")) {
        menu->setVisible(!play);
        menu->setEnabled(!play);
    }
}

// No separate flag exists: the controls count as locked while the "lock" button is visible. Hiding
// or showing that button elsewhere would change how touches, pauses and the back key behave.
bool CVideoPlayerScene::isPlayerLocked() const {
    CAlmightyMenu* lock = getMenu("lock");
    return lock != nullptr && lock->isVisible();
}

// --- the frame --------------------------------------------------------------------------------------

std::string CVideoPlayerScene::formatTime(float seconds) {
    // Fractions are cut off and negative times become 0. So 125.9 gives "02:05", and as there is
    // no hour field, 3725 gives "62:05".
    const int whole = std::max(0, static_cast<int>(seconds));
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", whole / 60, whole % 60);
    return text;
}

// The foreground check comes first, so that it queues the _resumePosition of an earlier frame
// before the position is read again below.
void CVideoPlayerScene::update(float dt) {
    checkAppEnteringForeground();
    // The length is asked for again while it is unknown or the video is in its first second; after
    // that the stored value serves the labels and the seeks.
    if (_state == STATE_PLAYING && (_duration <= 0.0f || _position < 1.0f)) {
        _duration = _videoView->getDuration();
    }
    _prevPosition = _position;
    _position = _videoView->getCurrentTime();
    // During a restore the restarted video reports early positions. Keeping the old value means
    // that a second return from the background still seeks to the original place.
    if (!_isRestoring) {
        _resumePosition = _position;
    }
    // Labels and gauge change only when the video has moved forward and is short of its end. After
    // a seek backwards they catch up on the first frame in which the position grows again.
    if (_position < _duration && _position > _prevPosition) {
        showTimes();
    }
    // Only a playing video goes to full screen; there is nothing to fill it with otherwise.
    if (_state == STATE_PLAYING && !_videoView->isFullScreenEnabled()) {
        // Frame times add up while the video plays in its window; the touch handlers set the sum
        // back to 0.
        _idleTime += dt;
        if (_idleTime > kIdleSecondsToFullScreen) {
            _videoView->setFullScreenEnabled(true);
            _idleTime = 0.0f;
        }
    }
}

// At 30 seconds of 120 the labels read "00:30" and "01:30" and the gauge stands at 25. The
// division needs a _duration other than 0; update calls this only while the position is below the
// duration.
void CVideoPlayerScene::showTimes() {
    _elapsedLabel->setString(formatTime(_position));
    _remainedLabel->setString(formatTime(_duration - _position));
    const float percentage = _position / _duration * 100.0f;
    if (percentage >= 0.0f) {
        _progress->setPercentage(std::min(percentage, 100.0f));
    }
}

// Decides by _reportedState, the last state the player's events gave. If that was neither playing
// nor paused, the screen returns to the preview; otherwise a queue rebuilds the playback step by
// step.
void CVideoPlayerScene::checkAppEnteringForeground() {
    if (!CEnv::getInstance()->isAppEnteredForeground()) {
        return;
    }
    if (_reportedState != STATE_PLAYING && _reportedState != STATE_PAUSED) {
        _videoView->stop();
        showPreviewImage(true);
        return;
    }
    // Stays set until a PLAYING or PAUSED event finds the queue empty.
    _isRestoring = true;
    // Drops what an interrupted restore may have left. For a video paused at 42 seconds the queue
    // becomes play, seek to 42, pause.
    _reservedActions.clear();
    _reservedActions.push_back({ActionUnit::PLAY, 0.0f, _curVideoPath});
    _reservedActions.push_back({ActionUnit::SEEK, _resumePosition, std::string()});
    if (_reportedState == STATE_PAUSED) {
        _reservedActions.push_back({ActionUnit::PAUSE, 0.0f, std::string()});
    }
    // A STOPPED event does not release a reserved action, so the stop cannot push the queue on
    // before the video has started.
    _videoView->stop();
    doFirstReservedAction();
}

// --- player actions ---------------------------------------------------------------------------------

void CVideoPlayerScene::doFirstReservedAction() {
    if (_reservedActions.empty()) {
        return;
    }
    // The action is copied and removed before the delay, so the callback owns its data, and an
    // event that arrives meanwhile finds the queue already shortened.
    ActionUnit action = _reservedActions.front();
    _reservedActions.pop_front();
    runAction(engine::Sequence::create(engine::DelayTime::create(kActionDelay),
                                       engine::CallFunc::create([this, action] { procAction(action); })));
}

// Runs one reserved action. The queue moves on in videoEventCallback and not here, so each step
// waits for the player's answer to the one before.
void CVideoPlayerScene::procAction(const ActionUnit& action) {
    switch (action.type) {
    case ActionUnit::PLAY:
        engine::log("procAction play");
        syncMenus();
        showPreviewImage(false);
        _videoView->setVisible(true);
        _videoView->setFileName(action.videoPath);
        _videoView->play();
        break;
    case ActionUnit::PAUSE:
        engine::log("procAction pause");
        _videoView->pause();
        break;
    case ActionUnit::RESUME:
        engine::log("procAction resume");
        _videoView->resume();
        break;
    case ActionUnit::STOP:
        engine::log("procAction stop");
        _videoView->stop();
        break;
    case ActionUnit::SEEK:
        engine::log("procAction seekTo");
        _videoView->seekTo(action.time);
        break;
    default:
        break;
    }
}

// The playing and paused states are set here, once the player confirms them, and not when a button
// is pressed. _reportedState changes along with _state, but resetPlayer clears _state alone.
void CVideoPlayerScene::videoEventCallback(engine::Ref*, int event) {
    using Event = engine::ui::VideoPlayer::EventType;
    switch (static_cast<Event>(event)) {
    case Event::PLAYING:
        engine::log("videoEventCallback PLAYING");
        _state = _reportedState = STATE_PLAYING;
        activatePlayMenu(false);
        getMenu("play_big")->setVisible(false);
        if (!_reservedActions.empty()) {
            doFirstReservedAction();
        } else {
            _isRestoring = false;
        }
        break;
    case Event::PAUSED:
        engine::log("videoEventCallback PAUSED");
        _state = _reportedState = STATE_PAUSED;
        // The order of these cases matters. Reserved actions and the end of a restore come first,
        // so that a pause belonging to the restore is kept and not undone by the full-screen or
        // lock case.
        if (!_reservedActions.empty()) {
            doFirstReservedAction();
        } else if (_isRestoring) {
            _isRestoring = false;
            activatePlayMenu(true);
        } else if (_videoView->isFullScreenEnabled()) {
            // A press while the video fills the screen brings the controls back and plays on.
            _videoView->setFullScreenEnabled(false);
            _videoView->resume();
        } else if (isPlayerLocked()) {
            // While the controls are locked a pause is taken back at once.
            _videoView->resume();
        } else {
            activatePlayMenu(true);
        }
        break;
    case Event::STOPPED:
        _state = _reportedState = STATE_IDLE;
        activatePlayMenu(true);
        break;
    case Event::COMPLETED:
        // The menus stay locked through the short delay, so no press can come between the end of
        // the video and playbackIsCompleted, which makes the matching unlock call.
        lockAllMenusForPopup("");
        _state = _reportedState = STATE_COMPLETED;
        runAction(engine::Sequence::create(engine::DelayTime::create(kActionDelay),
                                           engine::CallFunc::create([this] { playbackIsCompleted(); })));
        break;
    default:
        break;
    }
}

void CVideoPlayerScene::playbackIsCompleted() {
    // Unlocks before the early return below, as the menus must come back whether or not another
    // video follows.
    unlockAllMenusForPopup("");
    const std::string next = nextVideoAfterCompletion();
    if (next.empty()) {
        // Nothing follows: the play button starts the video again, as pause would find nothing to pause.
        activatePlayMenu(true);
        return;
    }
    _curVideoPath = next;
    lazyPlayVideo(_curVideoPath);
}

// PLAY_ONE falls to the default and ends playback. With getNextAniPath empty, PLAY_ALL ends it
// too, while REPEAT_ALL searches the current series from episode 1.
std::string CVideoPlayerScene::nextVideoAfterCompletion() {
    const engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string next = getNextAniPath();
    const bool nextExists = !next.empty() && files->isFileExist(next);
    switch (_playOption) {
    case PLAY_ALL:
        return nextExists ? next : std::string();
    case REPEAT_ONE:
        return _curVideoPath;
    case REPEAT_ALL:
        return nextExists ? next : getFirstExistingAniPath(true);
    default:
        return std::string();
    }
}

void CVideoPlayerScene::lazyPlayVideo(const std::string& path) {
    // The path is captured by value because the callback runs after this call has returned. The
    // reset comes before the start, so the new video does not inherit the old times.
    runAction(engine::Sequence::create(engine::DelayTime::create(kActionDelay),
                                       engine::CallFunc::create([this, path] {
                                           resetPlayer();
                                           playVideo(path);
                                       })));
}

// Only asks the view to start; _state stays as it was until the PLAYING event arrives.
void CVideoPlayerScene::playVideo(const std::string& path) {
    syncMenus();
    showPreviewImage(false);
    _videoView->setVisible(true);
    _videoView->setFileName(path);
    _videoView->play();
}

void CVideoPlayerScene::resetPlayer() {
    _elapsedLabel->setString(formatTime(0.0f));
    _remainedLabel->setString(formatTime(0.0f));
    _progress->setPercentage(0.0f);
    _state = STATE_IDLE;
    // A duration of 0 makes update ask the view for the new video's length.
    _duration = _position = _prevPosition = 0.0f;
    _idleTime = 0.0f;
}

std::string CVideoPlayerScene::getFirstExistingAniPath(bool restart) {
    const std::string format = getGameDetailInfo("ani_file_name_fmt");
    const std::vector<int> numbers = numbersInFileName(_curVideoPath);
    // Without a series number in the current name, or a format, there is no series to look in.
    if (format.empty() || numbers.empty()) {
        return std::string();
    }
    // The counter is static and stays on the episode found. If a search stops at 4, the next one
    // without restart begins at 5.
    _episodeCounter = restart ? 1 : _episodeCounter + 1;
    const engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string folder = files->getWritablePath();
    // With restart set, episodes 1 to 100 are tried in turn, so gaps between stored episodes are
    // skipped.
    for (int tried = 0; tried < kMaxEpisodeSearch; ++tried, ++_episodeCounter) {
        const std::string candidate = folder + "" + "/" + fillNumbers(format, {numbers[0], _episodeCounter});
        if (files->isFileExist(candidate)) {
            return candidate;
        }
    }
    return std::string();
}

// --- input ------------------------------------------------------------------------------------------

void CVideoPlayerScene::procMenu(const std::string& name) {
    CAlmightyMenu* play = getMenu("play");
    CAlmightyMenu* pause = getMenu("pause");
    if (name == "play_big") {
        CAlmightyMenu* big = getMenu("play_big");
        big->setEnabled(false);
        big->setVisible(false);
        if (pause != nullptr) {
            pause->setVisible(true);
            // Visible but disabled until the PLAYING event calls activatePlayMenu, so the video
            // can't be paused before it has started.
            pause->setEnabled(false);
        }
        playVideo(_curVideoPath);
    } else if (name == "play") {
        play->setVisible(false);
        if (pause != nullptr) {
            pause->setVisible(true);
            pause->setEnabled(false);
        }
        // A paused video goes on from its place; from any other state the file is started anew.
        if (_state == STATE_PAUSED) {
            _videoView->resume();
        } else {
            playVideo(_curVideoPath);
        }
    } else if (name == "pause") {
        pause->setVisible(false);
        if (play != nullptr) {
            play->setVisible(true);
            // Play stays disabled until the player has confirmed the pause.
            play->setEnabled(false);
        }
        _videoView->pause();
    } else if (name == "backward" || name == "forward") {
        _curVideoPath = name == "backward" ? getPrevAniPath() : getNextAniPath();
        // A running video is stopped and the new one follows after the delay. Otherwise only the
        // selection changes, and the screen waits for the play button.
        if (_videoView->isPlaying()) {
            _videoView->stop();
            lazyPlayVideo(_curVideoPath);
        } else {
            syncMenus();
            showPreviewImage(true);
        }
    } else if (name == "lock") {
        // "lock" is the button seen while the controls are locked, so pressing it frees them and
        // brings back "unlock".
        unlockAllMenus();
        getMenu("lock")->setVisible(false);
        if (CAlmightyMenu* unlock = getMenu("unlock")) {
            unlock->setVisible(true);
        }
    } else if (name == "unlock") {
        lockAllMenus();
        if (CAlmightyMenu* lock = getMenu("lock")) {
            lock->setVisible(true);
            // lockAllMenus has just locked this button as well; without this call nothing on the
            // screen could be pressed to release the lock.
            lock->unlock();
        }
        getMenu("unlock")->setVisible(false);
    } else if (name.find("playopt_") != std::string::npos) {
        getMenu(name)->setVisible(false);
        // Wraps round, so after option 3 comes 0.
        showPlayOptionMenu((_playOption + 1) % PLAY_OPTION_COUNT);
    }
    CBaseScene::procMenu(name);
}

bool CVideoPlayerScene::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    _idleTime = 0.0f;
    return CBaseScene::onTouchBegan(touch, event);
}

void CVideoPlayerScene::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    _idleTime = 0.0f;
    CBaseScene::onTouchMoved(touch, event);
}

bool CVideoPlayerScene::isProgressBarTouched(const engine::Vec2& point) const {
    return _seekArea.containsPoint(point);
}

// For an area starting at x 100 and 400 wide, a touch at x 200 gives 25. Touches left of it give
// 0.
float CVideoPlayerScene::getPercentageOfProgressBarFromTouchPoint(const engine::Vec2& point) const {
    const float percentage = (point.x - _seekArea.origin.x) / _seekArea.size.width * 100.0f;
    if (percentage < 0.0f) {
        return 0.0f;
    }
    return percentage > 100.0f ? kTopPercentage : percentage;
}

void CVideoPlayerScene::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    _idleTime = 0.0f;
    engine::log("touch ended");
    const engine::Vec2 point = touch->getLocation();
    // A touch seeks only in a video that is playing in its window with the controls unlocked; a
    // paused one ignores the gauge.
    if (isValidSingleTouchId(touch->getId()) && !isPlayerLocked() && !_videoView->isFullScreenEnabled() &&
        _videoView->isPlaying() && isProgressBarTouched(point)) {
        // Turns the percentage into seconds: 25 percent of 200 seconds seeks to 50.
        _videoView->seekTo(getPercentageOfProgressBarFromTouchPoint(point) * _duration / 100.0f);
    }
    CBaseScene::onTouchEnded(touch, event);
}

// Goes through the button itself, so a key can't do what a touch on a locked, disabled or hidden
// button could not.
void CVideoPlayerScene::pressMenu(const std::string& name) {
    if (CAlmightyMenu* menu = getMenu(name)) {
        if (!menu->isLocked() && menu->isEnabled() && menu->isVisible()) {
            menu->procMenu(true);
        }
    }
}

void CVideoPlayerScene::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event*) {
    if (key != engine::EventKeyboard::KeyCode::KEY_BACK) {
        return;
    }
    // The back key undoes one thing at a time: first the lock, then the playback, and only then
    // does it press "home".
    if (isPlayerLocked()) {
        pressMenu("lock");
    } else if (_videoView->isPlaying()) {
        pressMenu("pause");
    } else {
        pressMenu("home");
    }
}
