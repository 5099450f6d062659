#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"
#include "idle_battle/constants/TutorialType.h"
#include "idle_battle/framework/CBasePopupScene.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Label;
class Sprite;
class Texture2D;
} // namespace engine

class CAlmightyMenu;
class CGameStatus;
class CsbPlayer;
class GameDetails;

// The steps of one view of a tutorial; every list holds one entry per step.
struct TutorialStepInfo {
    std::vector<std::string> stepPictures;
    // Relative to the lower-left corner of the view picture, as are the other points and areas.
    std::vector<engine::Vec2> navigatorPositions;
    std::vector<engine::Vec2> fingerPositions;
    // "ani_up", "ani_down", "ani_left", "ani_right" or empty.
    std::vector<std::string> fingerAnimations;
    // A zero rectangle means the step has no touch area.
    std::vector<engine::Rect> touchAreas;
};

// One tutorial: its view pictures and the steps of each view.
struct TutorialDetails {
    int32_t pageTotal = 0;
    std::vector<std::string> viewPictures;
    std::map<int32_t, std::unique_ptr<TutorialStepInfo>> steps;
};

// The picture-book tutorial of the idle battle: a popup that either offers the four tutorials or runs
// one. A tutorial is a series of views (large pictures), each with steps (smaller pictures over it).
// Each step places a navigator (previous, home, next, a title and a page counter), may point an
// animated finger at a control, and may make the pictured control's rectangle a touch area that
// turns the page, so that the player touches the control as if pressing it.
class CTutorialScene : public CBasePopupScene {
public:
    static constexpr const char* kRecordName = "tutorial";
    static constexpr int kSelectionCount = TUTORIAL_TYPE_COUNT;

    // The tutorial to run (none for the selection) and its first and last view; a last view below 0
    // runs to the tutorial's end.
    static void setTutorial(enTutorialType type, int32_t firstView, int32_t lastView);
    static enTutorialType getCurTutorialType() { return _curTutorialType; }

    static CTutorialScene* create();
    ~CTutorialScene() override;

    bool init() override;
    void menuPressBegan(CAlmightyMenu* menu, const std::string& name) override;
    void menuPressEnded(CAlmightyMenu* menu, const std::string& name) override;
    void procMenu(const std::string& name) override;
    void procCallbackFromPopupScene() override;

    void initLabels();
    void setInitialPosition();
    // Reads the tutorials from the screen's detail texts.
    void initTutorialMap();
    // Appends one step's navigator position, finger and touch area from its description, such as
    // "hp(100,40) f(u,320,200) tr(300,180,340,220)".
    static void parseGameDetailInfo(const std::string& text, TutorialStepInfo& step);

    void setTutorialSelectionNodeVisible(bool visible);
    void startTutorial();
    void showNextPage();
    void showPrevPage();
    bool isFirstPage() const;
    bool isLastPage() const;
    void setNavigatorVisible(bool visible);
    void setFingerVisible(int32_t token, bool on);
    void updateTexture();
    void releaseViewTexture();
    void releaseStepTexture();
    void goHome();
    void goPreviousScene(bool notify);
    // Finishing a tutorial records nothing.
    void tutorialIsCompleted() {}

    bool isSelectionMode() const { return _isSelectionMode; }
    bool isRunning() const { return _tutorial != nullptr; }
    int32_t getViewIndex() const { return _viewIndex; }
    int32_t getStepIndex() const { return _stepIndex; }
    int32_t getPageNumber() const { return _pageNumber; }
    int32_t getFingerToken() const { return _fingerToken; }
    const TutorialDetails* getTutorial(enTutorialType type) const;
    CAlmightyMenu* getFakeTouchMenu() const { return _fakeTouchMenu; }

protected:
    CTutorialScene();

private:
    // The step record of the current view, or null when the tutorial has none for it.
    const TutorialStepInfo* currentStep() const;
    int32_t stepCount(int32_t view) const;
    void setFakeTouchArea(const engine::Rect& area);
    void showPageLabel();
    void setMenuEnabled(const char* name, bool enabled);
    void askQuestion(const std::string& key);
    void setPopupResult(const std::string& command);
    void readTutorial(enTutorialType type);

    static enTutorialType _curTutorialType;
    static int32_t _firstViewIndex;
    static int32_t _lastViewIndex;

    GameDetails* _gameDetails = nullptr;
    CGameStatus* _gameStatus = nullptr;
    std::map<enTutorialType, std::unique_ptr<TutorialDetails>> _tutorialMap;
    TutorialDetails* _tutorial = nullptr;
    engine::Sprite* _viewImage = nullptr;
    engine::Sprite* _stepImage = nullptr;
    engine::Texture2D* _viewTexture = nullptr;
    engine::Texture2D* _stepTexture = nullptr;
    int32_t _viewIndex = 0;
    int32_t _stepIndex = -1;
    bool _isSelectionMode = false;
    // Filed with the scene's menus, which delete it.
    CAlmightyMenu* _fakeTouchMenu = nullptr;
    int32_t _pageNumber = 0;
    int32_t _fingerToken = 0;
    engine::Sprite* _navigatorBg = nullptr;
    CsbPlayer* _finger = nullptr;
    engine::Vec2 _viewOrigin;
    // "prev", "home", "next", "navi_title", "page" relative to the navigator.
    std::array<engine::Vec2, 5> _navigatorOffsets{};
};
