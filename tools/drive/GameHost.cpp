/*
 * Drives the real game by running its frames from here until a wanted state holds. start() must
 * come first, as it sets _host, through which the services are found. reachHome() is the common
 * road to screens and stages. It waits through runUntil(), which runs a frame and then lets
 * settle() wait for service answers, so the game sees them at a steady point in each round.
 */
#include "drive/GameHost.h"

#include "app/ApplicationHost.h"
#include "app/CEnv.h"
#include "app/MyApplication.h"
#include "app/SceneBase.h"
#include "data/DataTutorialFlow.h"
#include "data/DataTutorialFlowList.h"
#include "data/RandomHelper.h"
#include "data/ResourceManager.h"
#include "drive/GameScreens.h"
#include "drive/StageValues.h"
#include "engine/scene/Director.h"
#include "progress/CUserManager.h"
#include "progress/TutorialManager.h"
#include "progress/UserInfoManager.h"
#include "services/ads/AdService.h"
#include "services/analytics/Analytics.h"
#include "services/auth/Auth.h"
#include "services/database/Database.h"
#include "services/games/GamesService.h"
#include "services/review/ReviewService.h"
#include "ui/LayerBase.h"

#include <nlohmann/json.hpp>

namespace drive {

namespace {

// Generous bounds for the road from launch to home (the logo, the sign-in, the loading screen).
constexpr int kFramesToHome = 60 * 60;
// At 60 frames a second this is half a second, so the 3600 frames allowed for reaching home leave
// room for 120 nudges.
constexpr int kFramesBetweenNudges = 30;

// Turns a database value into JSON, going down through nested maps. A null value leaves the switch
// and becomes JSON null, so a map holding a = 1 and b = null keeps both keys.
nlohmann::json toJson(const services::DbValue& value) {
    switch (value.type()) {
    case services::DbValue::Type::Integer:
        return value.asInt();
    case services::DbValue::Type::Double:
        return value.asDouble();
    case services::DbValue::Type::Bool:
        return value.asBool();
    case services::DbValue::Type::String:
        return value.asString();
    case services::DbValue::Type::Map: {
        // Made as an object explicitly, because a default json value is null and an empty map
        // would otherwise print as null instead of {}.
        nlohmann::json object = nlohmann::json::object();
        for (const auto& [key, child] : value.asMap()) {
            object[key] = toJson(child);
        }
        return object;
    }
    case services::DbValue::Type::Null:
        break;
    }
    return nullptr;
}

// Whether the tutorial starts when the stage of that key is entered.
bool startsOnEntering(const DataTutorialFlow& first, const std::string& stageKey) {
    // An empty key means that no stage was asked for, so no tutorial is spared.
    return !stageKey.empty() && first.StartCond == TUTORIAL_START_TYPE_INGAME_STAGE &&
           first.StartArg == stageKey.c_str();
}

// Counts the tutorials as completed for this run only: the stored record is left as it is. The
// sign-in rebuilds the completed ones from the record on its way out, so this waits for the scene
// after it.
bool passTutorials(const std::string& stageKey) {
    CUserManager* user = CSingletonBase<CEnv>::getInstance()->getUserManager();
    const DataTutorialFlowList* flows = ResourceManager::getInstance()->m_DataTutorialFlowList.get();
    // False means "not yet": reachHome() asks again each frame until the home scene, the loaded
    // record and the tutorial table are all there.
    if (MyApplication::GetSceneType() != ENUM_SCENE_OUTGAME || user == nullptr ||
        !user->isDataLoadedFromServerDb() || flows == nullptr) {
        return false;
    }
    for (const auto& [key, steps] : flows->m_StepsByKey) {
        // Only the first step decides how a tutorial starts. The empty() test must stay in front,
        // since front() on an empty list is undefined.
        if (!steps.empty() && !startsOnEntering(*steps.front(), stageKey)) {
            UserInfoManager::getInstance()->PrecompleteTutorialBeforeServerNotification(key);
        }
    }
    return true;
}

} // namespace

GameHost::GameHost() = default;

GameHost::~GameHost() {
    // Stops the game only if start() got as far as creating it.
    if (_host != nullptr) {
        ApplicationHost::NativeStop();
    }
}

bool GameHost::start(const DriveOptions& options, std::string& error) {
    _host = ApplicationHost::NativeStart();
    // Seeded before launch(), so that random draws made during the launch already follow the seed.
    if (options.seeded) {
        CSingletonBase<CEnv>::getInstance()->setRandomSeed(options.seed);
        RandomHelper::seed(options.seed);
    }
    if (!_host->launch()) {
        error = "the game's start-up failed";
        return false;
    }
    return true;
}

engine::Application* GameHost::application() {
    return _host != nullptr ? &_host->engineApplication() : nullptr;
}

std::vector<std::string> GameHost::screenNames() const {
    std::vector<std::string> names;
    for (const Screen& screen : gameScreens()) {
        names.push_back(screen.name);
    }
    return names;
}

bool GameHost::openScreen(const std::string& name, std::string& error) {
    for (const Screen& screen : gameScreens()) {
        if (screen.name == name) {
            return screen.open(*this, error);
        }
    }
    error = "unknown screen " + name + " (orvik-drive --list-screens names them)";
    return false;
}

bool GameHost::enterStage(const std::string& key, std::string& error) {
    // The key goes to reachHome() too, so that a tutorial starting on this stage is not passed. If
    // home is not reached, its error text is kept and the stage is not tried.
    return reachHome(error, key) && enterStageFromHome(*this, key, error);
}

// Tests done() before each frame and once more after the last, so a limit of 0 runs no frame but
// still gives an answer. A condition that already holds costs no frame.
bool GameHost::runUntil(const std::function<bool()>& done, int maxFrames) {
    engine::Director* director = engine::Director::getInstance();
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (done()) {
            return true;
        }
        // The step is the fixed animation interval and not measured time, so limits counted in
        // frames mean the same on a slow machine.
        director->mainLoop(director->getAnimationInterval());
        settle();
    }
    return done();
}

bool GameHost::reachHome(std::string& error, const std::string& stageKey) {
    // Every half second on the way: sign in where the sign-in screen waits, and close with the back
    // key whatever popup stands in the way (the first visit's gift, a notice). The tutorials are
    // passed as soon as the record is read, before home can start one.
    int frame = 0;
    // Set once passTutorials() succeeds, after which it is not called again in this run to home.
    bool passed = false;
    const bool home = runUntil(
        [&frame, &passed, &stageKey] {
            if (!passed) {
                passed = passTutorials(stageKey);
            }
            // Home does not count before the tutorials are passed, even if it already looks ready,
            // or one could still start over the screen asked for.
            if (passed && MyApplication::GetSceneType() == ENUM_SCENE_OUTGAME && homeIsReady()) {
                return true;
            }
            // Acts on rounds 30, 60, 90 and so on. A popup goes first because it may cover the
            // sign-in button. A tap or key press runs a frame of its own, on top of those
            // runUntil() counts.
            if (++frame % kFramesBetweenNudges == 0) {
                SceneBase* scene = MyApplication::GetCurrentScene();
                if (scene != nullptr && scene->GetTopPopup() != nullptr) {
                    closePopup(scene->GetTopPopup());
                } else if (MyApplication::GetSceneType() == ENUM_SCENE_LOGIN) {
                    signInLocally();
                }
            }
            return false;
        },
        kFramesToHome);
    if (!home) {
        SceneBase* scene = MyApplication::GetCurrentScene();
        LayerBase* top = scene != nullptr ? scene->GetTopPopup() : nullptr;
        error = "the game did not reach the home screen (it stands in scene " +
                std::to_string(static_cast<int>(MyApplication::GetSceneType())) +
                (top != nullptr ? " under the popup " + top->getName() : std::string()) + ")";
    }
    return home;
}

void GameHost::readRecord(const std::string& path, RecordCallback done) {
    ApplicationServices* services = _host != nullptr ? _host->services() : nullptr;
    const services::AuthUser* user =
        services != nullptr && services->auth ? services->auth->currentUser() : nullptr;
    // A user was found only if services exists, so the database can be tested here without another
    // null check.
    if (user == nullptr || !services->database) {
        done(false, "no player is signed in");
        return;
    }
    std::string full = "/users/" + user->uid;
    // Both "hearts" and "/hearts" lead to /users/<uid>/hearts, and an empty path reads the
    // player's whole record.
    if (!path.empty()) {
        full += (path.front() == '/' ? "" : "/") + path;
    }
    // The callback is captured by value because the answer can come after this method has
    // returned. On success it gets the value as JSON text, on failure the error message.
    services->database->get(full).onComplete([done](const services::Future<services::DbSnapshot>& read) {
        if (!read.succeeded()) {
            done(false, read.errorMessage());
            return;
        }
        done(true, toJson(read.result()->value).dump());
    });
}

void GameHost::settle() {
    ApplicationServices* services = _host != nullptr ? _host->services() : nullptr;
    if (services == nullptr) {
        return;
    }
    // The services answer from worker threads; waiting for them here delivers each answer on the
    // frame after its call, as on a device where the answer is quick.
    if (services->database) {
        services->database->waitUntilIdle();
    }
    if (services->auth) {
        services->auth->waitUntilIdle();
    }
    if (services->games) {
        services->games->waitUntilIdle();
    }
    if (services->review) {
        services->review->waitUntilIdle();
    }
    if (services->analytics) {
        services->analytics->waitUntilIdle();
    }
}

bool GameHost::readValue(const std::string& name, double& value, std::string& error) {
    return readStageValue(name, value, error);
}

// Names must match exactly, including case. Null is returned for an unknown name, for a service
// the game does not have and before start(). The injector belongs to its service, so the caller
// must not delete it.
services::FaultInjector* GameHost::faults(const std::string& service) {
    ApplicationServices* services = _host != nullptr ? _host->services() : nullptr;
    if (services == nullptr) {
        return nullptr;
    }
    if (service == "Database" && services->database) {
        return &services->database->faults();
    }
    if (service == "Auth" && services->auth) {
        return &services->auth->faults();
    }
    if (service == "GamesService" && services->games) {
        return &services->games->faults();
    }
    if (service == "AdService" && services->ads) {
        return &services->ads->faults();
    }
    if (service == "ReviewService" && services->review) {
        return &services->review->faults();
    }
    if (service == "Analytics" && services->analytics) {
        return &services->analytics->faults();
    }
    return nullptr;
}

} // namespace drive
