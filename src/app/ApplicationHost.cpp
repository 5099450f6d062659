/*
 * Carries the game from launch to quit: one process-wide host makes the local services, hands raw
 * pointers to them to the bridges and the record queue, opens the window, and then creates and
 * starts the application object. The launch is one ordered sequence, since the later steps use
 * what the earlier ones made. After it, the scheduler's update passes each frame on to the
 * application, and the background and foreground calls pause and resume the director and the
 * audio. Closing flushes the record queue and takes its service pointers away before the host and
 * the services are destroyed.
 */
#include "app/ApplicationHost.h"

#include "app/CConfigManager.h"
#include "app/CEnv.h"
#include "app/CGameStatus.h"
#include "app/MyApplication.h"
#include "app/UtilManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/files/UserDefault.h"
#include "engine/platform/Device.h"
#include "engine/render/GLView.h"
#include "engine/scene/Director.h"
#include "framework/core/AppHooks.h"
#include "progress/CUserManager.h"
#include "progress/FirebaseDbManager.h"
#include "progress/RatingReviewBridge.h"
#include "progress/StateManager.h"
#include "progress/UnityAdsBridge.h"
#include "progress/UserInfoManager.h"
#include "screens/LayerLoginWithFirebase.h"
#include "services/ads/AdService.h"
#include "services/analytics/Analytics.h"
#include "services/auth/Auth.h"
#include "services/core/SchedulerDispatcher.h"
#include "services/database/Database.h"
#include "services/games/GamesService.h"
#include "services/review/ReviewService.h"
#include "services/settings/Settings.h"
#include "ui/LayerDebugView.h"

#include <algorithm>
#include <string>

namespace {

struct Resolution {
    float width;
    float height;
};

constexpr Resolution kDesignResolution{1280.0f, 720.0f};
constexpr Resolution kSmallResolution{1280.0f, 720.0f};
constexpr Resolution kMediumResolution{1280.0f, 720.0f};
constexpr Resolution kLargeResolution{1280.0f, 720.0f};

const char* const kWindowTitle = "Orvik Mobile Game";
const char* const kWindowIcon = "common/window_icon.png";
// The night that fills the bars when the window is not of the design's shape.
const char* const kWindowSurround = "common/window/surround.png";
const char* const kEngineResourceFolder = "/engine";

// The holder is a function-local static, built on first use, and is the sole owner of the host.
// Pointers from getInstance and NativeStart are borrowed and end with the next reset or
// replacement.
std::unique_ptr<ApplicationHost>& heldHost() {
    static std::unique_ptr<ApplicationHost> host;
    return host;
}

void showFrameworkMessageBox(const char* message, const char* title) {
    CSingletonBase<UtilManager>::getInstance()->ShowMessageBoxFormatted(message);
    (void)title;
}

// Every language but Korean gives "en", the Chinese and Japanese values included.
const char* currentLanguageTag() {
    return MyApplication::GetAppLangType() == APP_LANGUAGE_KR ? "kr" : "en";
}

} // namespace

// Close runs while the host is still held and its services still exist, because the flush in it
// needs them. With no host held, as on a second call, nothing happens.
void ApplicationHost::NativeStop() {
    if (heldHost()) {
        heldHost()->Close();
        heldHost().reset();
    }
}

ApplicationHost* ApplicationHost::getInstance() {
    return heldHost().get();
}

// Both are defined here, where the service headers are included: the header only forward-declares
// those types, and a unique_ptr needs the complete type to delete its object.
ApplicationServices::ApplicationServices() = default;
ApplicationServices::~ApplicationServices() = default;

ApplicationHost* ApplicationHost::NativeStart() {
    engine::log("ApplicationHost::NativeStart");
    heldHost() = std::make_unique<ApplicationHost>();
    return heldHost().get();
}

ApplicationHost::ApplicationHost() = default;

ApplicationHost::~ApplicationHost() {
    // Lets go of the application before the members are destroyed, so the services still stand if
    // this was its last owner.
    m_Application.reset();
}

// The attributes are set on the GLView class and not on a view, so they must be in place before
// the launch creates the window.
void ApplicationHost::initGLContextAttrs() {
    engine::GLContextAttrs attrs;
    attrs.redBits = 8;
    attrs.greenBits = 8;
    attrs.blueBits = 8;
    attrs.alphaBits = 8;
    attrs.depthBits = 24;
    attrs.stencilBits = 8;
    attrs.multisamplingCount = 0;
    engine::GLView::setGLContextAttrs(attrs);
}

// The dispatcher and the settings are made first because the other services are built with
// references to them. Analytics stays null here until createFirebase makes it.
void ApplicationHost::createServices() {
    engine::Director* director = engine::Director::getInstance();
    m_Services = std::make_unique<ApplicationServices>();
    m_Services->dispatcher = std::make_unique<services::SchedulerDispatcher>(*director->getScheduler());
    m_Services->settings = std::make_unique<services::Settings>(services::Settings::loadInstalled());
    services::Dispatcher& dispatcher = *m_Services->dispatcher;
    const services::Settings& settings = *m_Services->settings;
    m_Services->database = std::make_unique<services::Database>(dispatcher);
    m_Services->auth = std::make_unique<services::Auth>(dispatcher, settings);
    m_Services->games = std::make_unique<services::GamesService>(dispatcher, settings);
    m_Services->ads = std::make_unique<services::AdService>(dispatcher, settings);
    m_Services->review = std::make_unique<services::ReviewService>(dispatcher, settings);
}

// Returns false when no window can be made. By then the hooks, services and bridges are set up,
// but there is no application object and no scheduled update.
bool ApplicationHost::applicationDidFinishLaunching() {
    // The framework reaches the application's message box and language through these two hooks.
    Core::SetMessageBoxHook(&showFrameworkMessageBox);
    Core::SetAppLangTagHook(&currentLanguageTag);
    // Must precede the bridges below, which take raw pointers out of m_Services.
    createServices();

    RatingReviewBridge* review = CSingletonBase<RatingReviewBridge>::getInstance();
    review->setListener();
    review->init(m_Services->review.get());
    UnityAdsBridge* ads = CSingletonBase<UnityAdsBridge>::getInstance();
    ads->setListener();
    ads->init(m_Services->ads.get());
    // The games service is handed over here; it starts (and signs the player in) at the first home
    // entry, so that the sign-in it makes is the one the game keeps.
    StateManager::SetPlatform(m_Services->games.get());

    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string root = MyApplication::GetResourceRootPath();
    files->addSearchPath(files->getWritablePath());
    files->addSearchPath(root);
    files->addSearchPath(root + kEngineResourceFolder);
    files->addSearchPath(root + "/sprite");

    CEnv* env = CSingletonBase<CEnv>::getInstance();
    env->setFps(60);
    env->setTileSize(1280, 1024);
    env->initConfigManager();

    engine::Director* director = engine::Director::getInstance();
    // A view that is already set is kept, with its own title, icon and surround.
    if (getGLView() == nullptr) {
        engine::GLView* view = engine::GLView::create(kWindowTitle);
        if (view == nullptr) {
            return false;
        }
        view->setIcon(files->fullPathForFilename(kWindowIcon));
        view->setSurroundPicture(files->fullPathForFilename(kWindowSurround));
        setGLView(view);
        // The host was handed the view by setGLView, so the reference from creation is given back.
        view->release();
    }

    env->setTileHeightOffset(0);
    const engine::Size tile = env->getTileSize();
    // The height offset counts twice. With a tile size of 1280 by 1024 and offset 0 the design
    // size is 1280 by 1024; an offset of 100 would make the height 824.
    env->setDesignSize(static_cast<int>(tile.width),
                       static_cast<int>(tile.height) - 2 * env->getTileHeightOffset());
    env->setScale(1.0f);

    director->setAnimationInterval(static_cast<float>(1.0 / env->getFps()));
    // At 60 frames a second the interval is about 16.7 ms, which makes this about 33.3 ms.
    CEnv::setMaxSchedulerInterval(director->getAnimationInterval() * 2.0f);

    // 2 applies when nothing is stored. The number is cast without a range check, so whatever
    // writes this key must store a value of ResolutionPolicy.
    const int policy = engine::UserDefault::getInstance()->getIntegerForKey("resolution_policy", 2);
    getGLView()->setDesignResolutionSize(kDesignResolution.width, kDesignResolution.height,
                                         static_cast<engine::ResolutionPolicy>(policy));
    const engine::Size frame = getGLView()->getFrameSize();
    // Both thresholds are 720 at present: a frame 1080 high takes the large reference, one 720
    // high the small.
    const Resolution reference = frame.height > kMediumResolution.height  ? kLargeResolution
                                 : frame.height > kSmallResolution.height ? kMediumResolution
                                                                          : kSmallResolution;
    // Every reference is the design size, so the factor is 1; it is worked out all the same so that
    // other references would take effect.
    const float contentScale =
        std::min(reference.height / kDesignResolution.height, reference.width / kDesignResolution.width);
    (void)contentScale;

    m_Application = std::make_shared<MyApplication>();
    m_Application->Open();
    // The manager is asked for after Open and may be null, in which case no services are connected
    // to it.
    if (std::shared_ptr<FirebaseDbManager> db =
            CSingletonBase<UserInfoManager>::getInstance()->getFirebaseDbManager()) {
        db->setServices(m_Services->auth.get(), m_Services->database.get());
    }
    wireRecordServices();

    initEnv();
    m_Application->CreateCommonLayers();
    // Comes before StartScene so that the login layer has its auth and analytics pointers when the
    // first scene starts.
    createFirebase();
    m_Application->StartScene();
    engine::Device::setKeepScreenOn(true);
    // Scheduled last, so that no frame reaches OnFrame through the scheduler while the launch is
    // still under way.
    director->getScheduler()->scheduleUpdate(this, 0, false);
    return true;
}

void ApplicationHost::initEnv() {
    CEnv* env = CSingletonBase<CEnv>::getInstance();
    env->initFileServerBridge();
    env->gameVersionIsChanged();
    CConfigManager* config = env->getConfigManager();
    // Without a configuration or a version type the sound manager, tile map information and string
    // table are not set up, and the launch goes on.
    if (config == nullptr || config->getVersionType() == VERSION_TYPE_NONE) {
        return;
    }
    // The flag works once: it is cleared first, then the version-change step runs a second time.
    if (config->getAllDataManagerWillBeReloaded()) {
        config->setAllDataManagerWillBeReloaded(false);
        env->gameVersionIsChanged();
    }
    env->initSoundManager();
    env->initTilemapInfo();
    env->initStringTable();
}

void ApplicationHost::createFirebase() {
    m_Services->analytics = std::make_unique<services::Analytics>(*m_Services->dispatcher);
    m_Services->analytics->setCollectionEnabled(true);
    LayerLoginWithFirebase::SetServices(m_Services->auth.get(), m_Services->analytics.get());
}

void ApplicationHost::applicationDidEnterBackground() {
    m_IsEnteredBackground = true;
    engine::Device::setKeepScreenOn(false);
    engine::Director* director = engine::Director::getInstance();
    if (CEnv::isAssertionFailed()) {
        engine::Device::messageBox("assertion fail is detected", "applicationDidEnterBackground");
        // Ending the director does not leave this method; the pausing below still runs.
        director->end("assertion fail is detected");
    }
    director->pause();
    engine::AudioEngine::pauseAll();
    CGameStatus* status = CSingletonBase<CEnv>::getInstance()->getGameStatus();
    // Only a game in the playing state is marked, so one in another state keeps its flag as it
    // was.
    if (status != nullptr && status->_playState == CGameStatus::PLAY_STATE_PLAYING) {
        status->_pauseOnResume = true;
    }
}

void ApplicationHost::applicationWillEnterForeground() {
    // Either pointer may be null, as the services are made during the launch and analytics late in
    // it.
    if (m_Services && m_Services->analytics) {
        m_Services->analytics->logEvent("app_open");
    }
    engine::Device::setKeepScreenOn(true);
    engine::Director* director = engine::Director::getInstance();
    if (CEnv::isAssertionFailed()) {
        engine::Device::messageBox("assertion fail is detected", "applicationWillEnterForeground");
        director->end("assertion fail is detected");
    }
    director->resume();
    engine::AudioEngine::resumeAll();
    CEnv* env = CSingletonBase<CEnv>::getInstance();
    env->appWillEnterForeground();
    // The flag tells a real return from a foreground call with no background before it; the
    // ranking cooldown is set to 10 only for the former.
    if (m_IsEnteredBackground) {
        m_IsEnteredBackground = false;
        if (CGameStatus* status = env->getGameStatus()) {
            status->_rankingCooldown = 10.0f;
        }
    }
}

void ApplicationHost::wireRecordServices() {
    CUserManager::setServiceSettings(m_Services->settings.get());
    // Neither lambda captures anything, so both remain callable after this host is gone.
    FirebaseDbManager::setSceneMessageSender([](std::shared_ptr<Messaging::Message> message) {
        MyApplication::SendSceneMessage(std::move(message));
    });
    FirebaseDbManager::setDebugLogSink([](DebugLogType level, const std::string& line) {
        // The view is looked up for each line, so lines that come while there is no debug view are
        // dropped. The "%s" keeps percent signs in a line from being read as format directives.
        LayerDebugView* view = MyApplication::ms_pSingleton != nullptr
                                   ? MyApplication::ms_pSingleton->GetLayerDebugView()
                                   : nullptr;
        if (view != nullptr) {
            view->outputDebugString(level, SUB_DEBUG_LOG_FIREBASE, "%s", line.c_str());
        }
    });
}

void ApplicationHost::Close() {
    // Writes still queued when the player quits are sent before the services go.
    if (std::shared_ptr<FirebaseDbManager> db = UserInfoManager::_firebaseDbManager) {
        db->flush();
        // The manager is shared and can outlive this host, so its raw pointers are cleared after
        // the flush and before the services are destroyed.
        db->setServices(nullptr, nullptr);
    }
    if (m_Application) {
        m_Application->Close();
    }
}

void ApplicationHost::update(float dt) {
    if (m_Application) {
        m_Application->OnFrame(dt);
    }
}
