/*
 * Plays a video clip as an ad on a full-screen overlay and reports how it ended. A set _overlay
 * marks an ad in progress, and completion, skipping and interruption all end in finish, which
 * clears the state and reports at most once for each ad.
 */
#include "services/ads/AdClipPlayer.h"

#include "engine/scene/Director.h"
#include "engine/video/VideoDecoder.h"
#include "engine/video/VideoPlayer.h"
#include "engine/widgets/Button.h"

namespace services {

AdClipPlayer::AdClipPlayer(ModalScreen::TextLookup texts, std::string clipFile)
    : _texts(std::move(texts)), _clipFile(std::move(clipFile)) {}

AdClipPlayer::~AdClipPlayer() {
    if (_overlay) {
        // Cleared first, so that taking the overlay down here does not report an interrupted ad.
        _overlay->onGone = nullptr;
        _overlay->removeFromParent();
    }
}

void AdClipPlayer::presentAd(const std::string&,
                             std::function<void(AdPlayback playback, const std::string& message)> finished) {
    // A second request is refused through its own callback, and the running ad keeps its own.
    if (_overlay) {
        finished(AdPlayback::Failed, "an ad is already playing");
        return;
    }
    // The player ends a clip it cannot read as if it had played; such a clip must not count as watched.
    engine::VideoDecoder probe;
    if (!probe.open(_clipFile) || probe.getDuration() <= 0.0) {
        finished(AdPlayback::Failed, "the ad clip cannot be played: " + _clipFile);
        return;
    }
    probe.close();
    _overlay = ModalScreen::open(engine::Color4B(0, 0, 0, 255), [this] { skip(); });
    if (!_overlay) {
        finished(AdPlayback::Failed, "no scene to play the ad on");
        return;
    }
    _finished = std::move(finished);
    _started = false;
    _overlay->onGone = [this] {
        _video = nullptr;
        finish(AdPlayback::Failed, "the ad was interrupted");
    };

    const engine::Size win = engine::Director::getInstance()->getWinSize();
    _video = engine::ui::VideoPlayer::create();
    _video->setContentSize(win);
    _video->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    _video->setKeepAspectRatioEnabled(true);
    _video->setFullScreenEnabled(true);
    _video->setFileName(_clipFile);
    // COMPLETED counts as watched only after PLAYING was seen; without it the result is Failed.
    // The _overlay test ignores an event that comes after the ad has ended.
    _video->addEventListener([this](engine::Ref*, engine::ui::VideoPlayer::EventType event) {
        if (event == engine::ui::VideoPlayer::EventType::PLAYING) {
            _started = true;
        } else if (event == engine::ui::VideoPlayer::EventType::COMPLETED && _overlay) {
            _overlay->dismiss();
            finish(_started ? AdPlayback::Completed : AdPlayback::Failed,
                   _started ? std::string() : "the ad clip did not play");
        }
    });
    _overlay->addChild(_video, 0);
    ModalScreen::addButton(_overlay.get(), ModalScreen::text(_texts, "UI_AD_SKIP", "Skip"), false,
                           engine::Size(160, 72), engine::Vec2(win.width - 110, win.height - 60),
                           [this] { skip(); });
    // Started last, with the listener already in place to see PLAYING.
    _video->play();
}

// Returns false when no ad is running, true when it ended one.
bool AdClipPlayer::skip() {
    if (!_overlay) {
        return false;
    }
    if (_video != nullptr) {
        // The listener goes before stop(), so no event from stopping can be taken for the end of
        // the clip.
        _video->addEventListener(nullptr);
        _video->stop();
    }
    _overlay->dismiss();
    finish(AdPlayback::Skipped, std::string());
    return true;
}

void AdClipPlayer::finish(AdPlayback playback, const std::string& message) {
    _overlay.reset();
    _video = nullptr;
    // The callback is moved out and the state cleared before the call, so it may present the next
    // ad at once without being refused as busy.
    auto finished = std::move(_finished);
    _finished = nullptr;
    if (finished) {
        finished(playback, message);
    }
}

} // namespace services
