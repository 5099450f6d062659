#pragma once

#include "engine/base/RefPtr.h"
#include "services/ads/AdPresenter.h"
#include "services/core/ModalScreen.h"

#include <functional>
#include <string>

namespace engine::ui {
class VideoPlayer;
}

namespace services {

// Plays the game's own ad clip (about five seconds, "ads/house_ad.mp4" among the resources) over the
// running scene, with a skip button. It reports Completed when the clip has played to its end,
// Skipped when the player skips it or presses back, and Failed when no scene runs, the clip cannot
// be decoded or the scene is replaced while it plays. The skip text is looked up under UI_AD_SKIP.
class AdClipPlayer : public AdPresenter {
public:
    static inline const char* const kClipFile = "ads/house_ad.mp4";

    explicit AdClipPlayer(ModalScreen::TextLookup texts = {}, std::string clipFile = kClipFile);
    ~AdClipPlayer() override;

    void presentAd(const std::string& placement,
                   std::function<void(AdPlayback playback, const std::string& message)> finished) override;

    // Skips the clip as the skip button does; false when none plays.
    bool skip();
    bool isPlaying() const { return static_cast<bool>(_overlay); }
    engine::Node* overlay() const { return _overlay.get(); }

private:
    void finish(AdPlayback playback, const std::string& message);

    ModalScreen::TextLookup _texts;
    std::string _clipFile;
    engine::RefPtr<ModalOverlay> _overlay;
    engine::ui::VideoPlayer* _video = nullptr;
    bool _started = false;
    std::function<void(AdPlayback, const std::string&)> _finished;
};

} // namespace services
