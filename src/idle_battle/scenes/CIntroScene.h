#pragma once

#include "idle_battle/services/CBaseGPGScene.h"

#include <string>

namespace engine {
class Scene;
}

class CBasePopupScene;

// The idle battle's sign-in and loading screen, between the boot screens and the hub. It signs the
// player in to the games service and waits for the saved game, or lets the player go on as a guest,
// showing how far it got on a gauge with a status line; then the hub takes over (and the gauge from
// where the intro left it). A saved game that cannot be loaded or saved is told in a box whose answer
// closes the game.
//
// The two polls run every half second and are keyed, so that each is stopped by name once it is done.
class CIntroScene : public CBaseGPGScene {
public:
    static constexpr const char* kRecordName = "intro";
    static constexpr float kPollSeconds = 0.5f;
    static constexpr const char* kConnectionPollKey = "intro_gpg_connection";
    static constexpr const char* kGameDataPollKey = "intro_gpg_game_data";
    // The question keys of the intro's message boxes.
    static constexpr const char* kQuestionTerminate = "auto_game_termination";
    static constexpr const char* kQuestionRestart = "remove_db_and_auto_game_termination";
    static constexpr const char* kQuestionGuest = "guest_mode";

    // The highest percentage the intro shows itself; the hub runs the gauge on from here to 100.
    static inline float maxProgressPercentage = 80.0f;

    static CIntroScene* create();
    static engine::Scene* createScene();
    ~CIntroScene() override;

    bool init() override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void menuPressBegan(CAlmightyMenu* menu, const std::string& name) override;
    void menuPressEnded(CAlmightyMenu* menu, const std::string& name) override;
    void procMenu(const std::string& name) override;
    void procCallbackFromPopupScene() override;

    // Moves the gauge up (never down, and not past maxProgressPercentage) and shows the status text
    // of key.
    void setLoadingProgress(float percentage, const std::string& key);
    void checkGpgConnectionStatus(float dt);
    void checkGpgGameDataLoad(float dt);
    void startAsGuestMode();
    void replaceToMainScene();

    bool isLeaving() const { return _isLeaving; }
    // The gauge only moves up, across intro screens too; -1 before anything was shown.
    static float getHighestShownPercentage() { return _highestShownPercentage; }
    static void resetHighestShownPercentage() { _highestShownPercentage = -1.0f; }

protected:
    CIntroScene() = default;

private:
    bool placeMenusOnBackground();
    void setMenusEnabled(bool enabled);
    void setMenusVisible(bool visible);
    void scheduleConnectionPoll();
    // Stores the question key, then opens a box of suffix ("ok" or "yes_no") with the text.
    CBasePopupScene* askWithMessageBox(const std::string& questionKey, const std::string& suffix,
                                       const std::string& text, const std::string& title);
    void endTheGame(const std::string& reason, int exitCode);

    static inline float _highestShownPercentage = -1.0f;

    bool _isLeaving = false;
};
