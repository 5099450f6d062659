/*
 * Plays a tutorial video with subtitles, a progress bar and a still picture before and after it.
 * SetData prepares the path and the subtitles, the end of the "show" clip starts the video, and
 * update then follows its time while it plays. The play state is set mainly by the player's events
 * and not by the buttons, so a press takes full effect when videoEventCallback hears of it. When
 * the app returns to the foreground, a short queue of actions loads the file again, seeks to the
 * last place and pauses if needed, with player events calling for the next action. Closing ends
 * the tutorial step.
 */
#include "screens/LayerTutorialVideo.h"

#include "app/CEnv.h"
#include "app/CGameStatus.h"
#include "app/MyApplication.h"
#include "data/ResourceManager.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/Text.h"
#include "framework/util/StringUtil.h"
#include "progress/TutorialManager.h"
#include "screens/CVideoPlayer.h"
#include "ui/LayerDebugView.h"
#include "ui/LayerManager.h"
#include "ui/UiAssert.h"

namespace {

// This is more than eleven days of playing without a touch, so the switch to full screen in update
// does not come about in ordinary use.
constexpr float kFullScreenIdleSeconds = 999999.0f;

// Puts the suffix in place of the last ".mp4" and keeps what follows it: "a/b.mp4" with "_end.png"
// gives "a/b_end.png". A path without ".mp4" gets the suffix at its end.
std::string replaceSuffix(const std::string& path, const std::string& suffix) {
    const std::string::size_type at = path.rfind(".mp4");
    return at == std::string::npos ? path + suffix : path.substr(0, at) + suffix + path.substr(at + 4);
}

void setEnabled(engine::ui::Button* button, bool enabled) {
    if (button != nullptr) {
        button->setEnabled(enabled);
    }
}

} // namespace

LayerTutorialVideo* LayerTutorialVideo::create() {
    return createAndInit<LayerTutorialVideo>();
}

LayerTutorialVideo::LayerTutorialVideo() {
    m_CsbPath = "tutorial/tuto_video_player.csb";
    m_HasTimeline = true;
    m_IsTutorialInputLayer = true;
}

LayerTutorialVideo::~LayerTutorialVideo() = default;

void LayerTutorialVideo::SetupLayoutScene() {
    engine::Node* root = GetRootNode();
    m_PlayButton = root->getChildByName<engine::ui::Button>("btn_play");
    m_PauseButton = root->getChildByName<engine::ui::Button>("btn_pause");
    m_ReplayButton = root->getChildByName<engine::ui::Button>("btn_replay");
    m_CloseButton = root->getChildByName<engine::ui::Button>("btn_close");
    const std::pair<engine::ui::Button*, const char*> bindings[] = {{m_PlayButton, "play"},
                                                                    {m_PauseButton, "pause"},
                                                                    {m_ReplayButton, "replay"},
                                                                    {m_CloseButton, "close"}};
    for (const auto& [button, name] : bindings) {
        if (button != nullptr) {
            SetButtonClickCallback(button, name, engine::Value());
        }
    }
    if (auto* screen = root->getChildByName<engine::ui::Widget>("black")) {
        screen->setTouchEnabled(true);
        screen->addTouchEventListener([this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
            onScreenTouch(sender, type);
        });
    }
    m_Thumbnail = root->getChildByName<engine::ui::ImageView>("img_thumbnail");
    m_TitleText = root->getChildByName<engine::ui::Text>("text_title");
    m_SmiText = root->getChildByName<engine::ui::Text>("text_smi");
    m_ProgressBar = root->getChildByName<engine::ui::LoadingBar>("progress_time");
    if (m_ProgressBar != nullptr) {
        m_ProgressBar->setPercent(0.0f);
    }
    // Comes after the thumbnail has been looked up, because the player takes its place and size
    // from it.
    createVideoPlayer();
    SetAnimationEndCallFunc("show", this, "");
    SetAnimationEndCallFunc("close", this, "");
}

void LayerTutorialVideo::createVideoPlayer() {
    m_VideoPlayer = CVideoPlayer::create();
    // The layer works on without a player, so the other methods test the pointer before using it.
    if (m_VideoPlayer == nullptr) {
        return;
    }
    if (m_Thumbnail != nullptr) {
        const engine::Rect box = m_Thumbnail->getBoundingBox();
        engine::Node* parent = m_Thumbnail->getParent();
        // The box is in the space of the thumbnail's parent, while the player becomes a child of
        // this layer, so the centre goes through world space. A box at (100, 50) of 640 by 360 has
        // its centre at (420, 230). The anchor set below makes the player's position mean its
        // centre too.
        const engine::Vec2 centre(box.origin.x + box.size.width * 0.5f,
                                  box.origin.y + box.size.height * 0.5f);
        const engine::Vec2 world = parent != nullptr ? parent->convertToWorldSpace(centre) : centre;
        m_VideoPlayer->setPosition(convertToNodeSpace(world));
        m_VideoPlayer->setContentSize(box.size);
    }
    m_VideoPlayer->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    addChild(m_VideoPlayer);
    m_VideoPlayer->addEventListener([this](engine::Ref* sender, engine::ui::VideoPlayer::EventType event) {
        videoEventCallback(sender, event);
    });
    m_VideoPlayer->setKeepAspectRatioEnabled(false);
}

void LayerTutorialVideo::SetData(ArgumentMap* arguments) {
    // Clears the time and the subtitle index of an earlier video before setSmi uses them further
    // down.
    resetPlayer();
    auto text = [arguments](const std::string& name) {
        if (arguments == nullptr) {
            return std::string();
        }
        auto found = arguments->find(name);
        return found != arguments->end() ? found->second.GetString() : std::string();
    };
    m_VideoPath = text("video_path");
    if (m_TitleText != nullptr) {
        m_TitleText->setString(ResourceManager::GetUiString(text("title_key")));
    }
    // Without "is_replay" the video counts as a replay, which can be closed from the start. With
    // false, OnEnter disables the close button until the video has been played through once.
    m_IsReplay = true;
    if (arguments != nullptr) {
        auto found = arguments->find("is_replay");
        if (found != arguments->end()) {
            m_IsReplay = found->second.GetBool();
        }
    }
    m_Smis.clear();
    // Subtitles are numbered from 0 without gaps, and the first missing time ends the list: with
    // times 0, 1 and 3 given, 3 is not read. A time without its key is skipped but the count goes
    // on. Null arguments give no subtitles.
    for (int n = 0; arguments != nullptr; ++n) {
        auto time = arguments->find(formatA("smi_time_%d", n));
        if (time == arguments->end()) {
            break;
        }
        auto key = arguments->find(formatA("smi_key_%d", n));
        UI_ASSERT(key != arguments->end(), "a subtitle time without its key");
        if (key == arguments->end()) {
            continue;
        }
        m_Smis.push_back(
            SmiData{time->second.GetFloat(), ResourceManager::GetUiString(key->second.GetString())});
    }
    UI_ASSERT(!m_Smis.empty(), "a tutorial video without subtitles");
    if (m_SmiText != nullptr) {
        m_SmiText->setString("");
    }
    // The time is 0 here, so a first subtitle set at 0 appears before the video starts.
    setSmi();
    // Needs m_VideoPath, from which the picture's name is made.
    showThumbnail(true, true);
}

void LayerTutorialVideo::resetPlayer() {
    m_PlayState = PLAY_STATE_STOPPED;
    m_Duration = 0.0f;
    m_CurrentTime = 0.0f;
    m_PrevTime = 0.0f;
    if (m_ProgressBar != nullptr) {
        m_ProgressBar->setPercent(0.0f);
    }
    m_SmiIndex = 0;
    m_IdleTime = 0.0f;
}

void LayerTutorialVideo::setSmi() {
    // Moves on by at most one subtitle a call, so the list has to be in order of time. With times
    // 0, 2 and 5 and a jump to second 6, three calls pass before the last one shows. The index
    // goes back only through resetPlayer.
    if (m_SmiIndex < static_cast<int>(m_Smis.size()) && m_CurrentTime >= m_Smis[m_SmiIndex].time) {
        if (m_SmiText != nullptr) {
            m_SmiText->setString(m_Smis[m_SmiIndex].text);
        }
        ++m_SmiIndex;
    }
}

void LayerTutorialVideo::showThumbnail(bool show, bool begin) {
    // Hiding touches just the picture, so `begin` has no effect here and the play state is kept.
    if (!show) {
        if (m_Thumbnail != nullptr) {
            m_Thumbnail->setVisible(false);
        }
        return;
    }
    if (m_VideoPlayer != nullptr) {
        m_VideoPlayer->setVisible(false);
    }
    // With the picture up nothing counts as playing or paused, so the play button starts the file
    // anew, and a return to the foreground does not try to restore a position.
    m_SavedState = PLAY_STATE_STOPPED;
    m_PlayState = PLAY_STATE_STOPPED;
    setEnabled(m_PlayButton, true);
    setEnabled(m_PauseButton, false);
    if (m_Thumbnail != nullptr) {
        m_Thumbnail->loadTexture(replaceSuffix(m_VideoPath, begin ? "_begin.png" : "_end.png"));
        m_Thumbnail->setVisible(true);
    }
}

void LayerTutorialVideo::OnEnter() {
    SetTouchBlockerVisible(false, "close");
    // On a first viewing the button stays off; playbackIsCompleted turns it on.
    setEnabled(m_CloseButton, m_IsReplay);
    CEnv::getInstance()->isAppEnteredForeground();
    scheduleUpdate();
    SetTouchBlockerVisible(true, "show");
    Play("show", false);
}

void LayerTutorialVideo::OnHide() {
    unscheduleUpdate();
    // Only a replay clears the game's pause flag; after a first viewing the flag is left as it is.
    if (m_IsReplay) {
        CEnv::getInstance()->getGameStatus()->_isPaused = false;
    }
}

void LayerTutorialVideo::update(float dt) {
    // The scene updates its popups as well as the scheduler does: one step per frame keeps true speed.
    const uint64_t frame = engine::Director::getInstance()->getTotalFrames();
    // The frame numbers are compared only once a frame has been recorded, so the first call is not
    // dropped by a chance match.
    if (m_HasUpdatedFrame && frame == m_LastUpdateFrame) {
        return;
    }
    m_HasUpdatedFrame = true;
    m_LastUpdateFrame = frame;

    // Stands before the test of the play state, because a return to the foreground must also be
    // handled while the video is paused or stopped.
    checkAppEnteringForeground();
    if (m_PlayState != PLAY_STATE_PLAYING || m_VideoPlayer == nullptr) {
        return;
    }
    // The length is asked for again during the first second, and later for as long as it is not
    // positive, so an early answer of 0 does not stick.
    if (m_Duration <= 0.0f || m_CurrentTime < 1.0f) {
        m_Duration = m_VideoPlayer->getDuration();
    }
    m_PrevTime = m_CurrentTime;
    m_CurrentTime = m_VideoPlayer->getCurrentTime();
    // While a resume is under way the file plays from its start again. Freezing m_LastTime keeps
    // the true place, so a second trip to the background in that time still returns to it.
    if (!m_IsResuming) {
        m_LastTime = m_CurrentTime;
    }
    // The bar moves only when time has advanced and is still short of the length, which also keeps
    // a zero length out of the division. Second 15 of 60 gives 25 percent.
    if (m_PrevTime < m_CurrentTime && m_CurrentTime < m_Duration && m_ProgressBar != nullptr) {
        const float percent = m_CurrentTime / m_Duration * 100.0f;
        if (percent >= 0.0f) {
            m_ProgressBar->setPercent(percent);
        }
    }
    if (!m_VideoPlayer->isFullScreenEnabled()) {
        // Idle time grows only while the video plays outside full screen, and a touch on the
        // screen sets it back to 0.
        m_IdleTime += dt;
        if (m_IdleTime > kFullScreenIdleSeconds) {
            m_VideoPlayer->setFullScreenEnabled(true);
            m_IdleTime = 0.0f;
        }
    }
    setSmi();
}

void LayerTutorialVideo::onScreenTouch(engine::Ref*, engine::ui::Widget::TouchEventType type) {
    if (type == engine::ui::Widget::TouchEventType::BEGAN ||
        type == engine::ui::Widget::TouchEventType::MOVED ||
        type == engine::ui::Widget::TouchEventType::ENDED) {
        m_IdleTime = 0.0f;
    }
}

bool LayerTutorialVideo::OnBtnClick(engine::Ref* sender, const std::string& callbackName,
                                    const engine::Value& value) {
    if (MyApplication::ms_pSingleton != nullptr) {
        if (LayerDebugView* view = MyApplication::ms_pSingleton->GetLayerDebugView()) {
            view->outputDebugString(DEBUG_LOG_INFO, SUB_DEBUG_LOG_OUT_GAME,
                                    "LayerTutorialVideo::OnBtnClick(%s)", callbackName.c_str());
        }
    }
    if (LayerBase::OnBtnClick(sender, callbackName, value)) {
        return true;
    }
    if (callbackName == "close") {
        onButtonClose();
    } else if (callbackName == "play") {
        onButtonPlay();
    } else if (callbackName == "pause") {
        // The buttons change at once, but m_PlayState becomes paused only when the player's PAUSED
        // event arrives.
        setEnabled(m_PlayButton, true);
        setEnabled(m_PauseButton, false);
        if (m_VideoPlayer != nullptr) {
            m_VideoPlayer->pause();
        }
    } else if (callbackName == "replay") {
        lazyPlayVideo(m_VideoPath);
    }
    return false;
}

void LayerTutorialVideo::onButtonClose() {
    // The video is stopped and hidden first, so it does not go on playing over the closing clip.
    if (m_VideoPlayer != nullptr) {
        m_VideoPlayer->stop();
        m_VideoPlayer->setVisible(false);
    }
    SetTouchBlockerVisible(true, "close");
    Play("close", false);
}

void LayerTutorialVideo::onButtonPlay() {
    setEnabled(m_PlayButton, false);
    setEnabled(m_PauseButton, true);
    // A resume is right only for a paused video; from the other states the file is started from
    // its beginning.
    if (m_PlayState == PLAY_STATE_PAUSED && m_VideoPlayer != nullptr) {
        m_VideoPlayer->resume();
    } else {
        playVideo(m_VideoPath);
    }
}

void LayerTutorialVideo::playVideo(const std::string& path) {
    showThumbnail(false, true);
    if (m_VideoPlayer == nullptr) {
        return;
    }
    m_VideoPlayer->setVisible(true);
    m_VideoPlayer->setFileName(path);
    m_VideoPlayer->play();
}

void LayerTutorialVideo::lazyPlayVideo(const std::string& path) {
    // The reset waits together with the start. Done earlier, update could write the old video's
    // time back during the delay.
    runAction(engine::Sequence::create(engine::DelayTime::create(kLazyActionDelay),
                                       engine::CallFunc::create([this, path] {
                                           resetPlayer();
                                           playVideo(path);
                                       })));
}

void LayerTutorialVideo::OnAniEnded(const std::string& name) {
    LayerBase::OnAniEnded(name);
    if (name == "show") {
        SetTouchBlockerVisible(false, "show");
        // The video starts only after the opening clip, when the "show" blocker is gone.
        playVideo(m_VideoPath);
    } else if (name == "close") {
        closePopup();
    }
}

void LayerTutorialVideo::closePopup() {
    // The popup is told to hide before the tutorial hears that the step is over. Both ways out,
    // the close button and the dialog after the video, come through here by way of the closing
    // clip.
    HidePopup(this, true);
    TutorialManager::PostTutorialStepEndMessage("PLAY_VIDEO");
}

void LayerTutorialVideo::videoEventCallback(engine::Ref*, engine::ui::VideoPlayer::EventType event) {
    using EventType = engine::ui::VideoPlayer::EventType;
    switch (event) {
    case EventType::PLAYING:
        m_PlayState = m_SavedState = PLAY_STATE_PLAYING;
        setEnabled(m_PlayButton, false);
        setEnabled(m_PauseButton, true);
        // While actions are queued, this event means that the last one has taken hold and the next
        // may follow. With the queue empty the resume is complete, and update may record
        // m_LastTime again.
        if (!m_ReservedActions.empty()) {
            doFirstReservedAction();
        } else {
            m_IsResuming = false;
        }
        break;
    case EventType::PAUSED:
        m_PlayState = m_SavedState = PLAY_STATE_PAUSED;
        // The order of these tests tells apart the causes of a pause: a step inside a resume, the
        // end of a resume, leaving full screen, where the video plays on in the small view, and
        // last an ordinary pause.
        if (!m_ReservedActions.empty()) {
            doFirstReservedAction();
        } else if (m_IsResuming) {
            m_IsResuming = false;
            setEnabled(m_PlayButton, true);
            setEnabled(m_PauseButton, false);
        } else if (m_VideoPlayer != nullptr && m_VideoPlayer->isFullScreenEnabled()) {
            m_VideoPlayer->setFullScreenEnabled(false);
            m_VideoPlayer->resume();
        } else {
            setEnabled(m_PlayButton, true);
            setEnabled(m_PauseButton, false);
        }
        break;
    case EventType::STOPPED:
        // This event does not advance the queue, so the stop made before a resume cannot use up
        // its first action.
        m_PlayState = m_SavedState = PLAY_STATE_STOPPED;
        setEnabled(m_PlayButton, true);
        setEnabled(m_PauseButton, false);
        break;
    case EventType::COMPLETED:
        // Blocks touches until the delayed playbackIsCompleted lifts the blocker and asks how to
        // go on.
        SetTouchBlockerVisible(true, "playbackIsCompleted");
        m_PlayState = m_SavedState = PLAY_STATE_COMPLETED;
        m_CurrentTime = m_Duration;
        // This sets both states back to stopped, so the play button offers a new start and not a
        // resume.
        showThumbnail(true, false);
        runAction(engine::Sequence::create(engine::DelayTime::create(kLazyActionDelay),
                                           engine::CallFunc::create([this] { playbackIsCompleted(); })));
        break;
    }
}

void LayerTutorialVideo::playbackIsCompleted() {
    SetTouchBlockerVisible(false, "playbackIsCompleted");
    // Having seen the video once, the player may now leave even when it was not a replay.
    setEnabled(m_CloseButton, true);
    if (m_CompletionMode != 0) {
        UI_ASSERT(false, "a completion mode without its handling");
        return;
    }
    // The first choice closes the layer and so ends the tutorial step; the second plays the video
    // again from its start, and the step stays open.
    LayerManager::getInstance()->ShowPopup(
        "do_you_want_to_go_next_tutorial", [this](engine::Ref*) { onButtonClose(); },
        [this](engine::Ref*) { lazyPlayVideo(m_VideoPath); }, "NEXT_TUTORIAL", "REPLAY_VIDEO");
}

void LayerTutorialVideo::checkAppEnteringForeground() {
    if (!CEnv::getInstance()->isAppEnteredForeground()) {
        return;
    }
    // Nothing was under way, so there is no position to restore: the player is stopped and a still
    // picture shown.
    if (m_SavedState != PLAY_STATE_PLAYING && m_SavedState != PLAY_STATE_PAUSED) {
        if (m_VideoPlayer != nullptr) {
            m_VideoPlayer->stop();
        }
        const float percent = m_ProgressBar != nullptr ? m_ProgressBar->getPercent() : 0.0f;
        showThumbnail(true, percent < 100.0f);
        return;
    }
    m_IsResuming = true;
    m_ReservedActions.clear();
    // A video paused at 12.5 seconds gives three actions: play the file, seek to 12.5, pause. One
    // that was playing gives the first two. Earlier leftovers are cleared first, so two returns in
    // quick succession do not mix their actions.
    m_ReservedActions.push_back(ActionUnit{ActionUnit::KIND_PLAY_FILE, 0.0f, m_VideoPath});
    m_ReservedActions.push_back(ActionUnit{ActionUnit::KIND_SEEK, m_LastTime, std::string()});
    // Must be read before the stop below, whose STOPPED event sets m_SavedState to stopped.
    if (m_SavedState == PLAY_STATE_PAUSED) {
        m_ReservedActions.push_back(ActionUnit{ActionUnit::KIND_PAUSE, 0.0f, std::string()});
    }
    if (m_VideoPlayer != nullptr) {
        m_VideoPlayer->stop();
    }
    // Starts only the first action; the player's PLAYING and PAUSED events call for the others.
    doFirstReservedAction();
}

void LayerTutorialVideo::doFirstReservedAction() {
    if (m_ReservedActions.empty()) {
        return;
    }
    // Copied and not referenced, because pop_front destroys the element.
    const ActionUnit action = m_ReservedActions.front();
    m_ReservedActions.pop_front();
    lazyDoAction(action);
}

void LayerTutorialVideo::lazyDoAction(const ActionUnit& action) {
    // The action is captured by value, since the caller's object is gone by the time the delay has
    // passed.
    runAction(engine::Sequence::create(engine::DelayTime::create(kLazyActionDelay),
                                       engine::CallFunc::create([this, action] { procAction(action); })));
}

void LayerTutorialVideo::procAction(const ActionUnit& action) {
    // Without a player no event will follow, so the rest of the queue is not carried out.
    if (m_VideoPlayer == nullptr) {
        return;
    }
    switch (action.kind) {
    case ActionUnit::KIND_PLAY_FILE:
        // The still picture is taken away and the player shown again, as either may have changed
        // while the app was in the background.
        showThumbnail(false, true);
        m_VideoPlayer->setVisible(true);
        m_VideoPlayer->setFileName(action.path);
        m_VideoPlayer->play();
        break;
    case ActionUnit::KIND_PAUSE:
        m_VideoPlayer->pause();
        break;
    case ActionUnit::KIND_RESUME:
        m_VideoPlayer->resume();
        break;
    case ActionUnit::KIND_STOP:
        m_VideoPlayer->stop();
        break;
    case ActionUnit::KIND_SEEK:
        m_VideoPlayer->seekTo(action.time);
        break;
    default:
        break;
    }
}
