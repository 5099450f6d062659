/*
 * Runs short drive scripts against a small game built in code and checks the exit code, the
 * printed output and the exact error text. DriverTest::drive clears the director, drops the
 * previous game and gives the script to a Driver, which launches a new TestApp through TestHost.
 * The host also supplies made-up screens, records, faults and stage values, so the expected frames
 * and positions can be worked out by hand. The clock advances by 1/60 s a frame, and one frame has
 * run before the first step. The last tests need no TestApp: they check word splitting, error
 * lines and the engine's own host.
 */
#include "drive/Driver.h"
#include "drive/EngineHost.h"
#include "drive/FailureWatch.h"
#include "drive/Script.h"

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/platform/Application.h"
#include "engine/render/GLView.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/tilemap/TMXTiledMap.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Text.h"
#include "framework/core/CoreServer.h"
#include "framework/core/Log.h"
#include "services/core/FaultInjector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <unistd.h>

namespace {

using engine::Vec2;
using engine::ui::Button;

// A small game: a 640 x 360 window on the 1280 x 720 design area, red on its left half, with buttons
// that write what happened into the text "Status".
class TestApp : public engine::Application {
public:
    // The node pointers are set at launch and point into the scene, so they are usable only while
    // that run's scene lives.
    engine::ui::Text* status = nullptr;
    engine::Node* popup = nullptr;
    engine::Node* mapHolder = nullptr;
    // Read during launch; a different map must be set before then, which TestHost::start does.
    std::string mapFile = std::string(ORVIK_TEST_DATA) + "/tmx/map_csv.tmx";
    // Key and background events in the order they came; tests compare the whole list, so a stray
    // event fails them too.
    std::vector<std::string> notes;

    bool applicationDidFinishLaunching() override {
        engine::GLView* view = engine::GLView::createWithSize("test", 640, 360);
        // The false return makes launch fail, and TestHost::start then reports the view's last
        // error.
        if (view == nullptr) {
            return false;
        }
        setGLView(view);
        view->release();
        // The design area is twice the window in both directions. Scripts use design points, while
        // screenshots are checked in window pixels: design x 900 is window x 450.
        view->setDesignResolutionSize(1280, 720, engine::ResolutionPolicy::SHOW_ALL);
        engine::Scene* scene = engine::Scene::create();
        // Covers design x 0 to 640, which is the left 320 pixels of the window.
        scene->addChild(engine::LayerColor::create(engine::Color4B(255, 0, 0, 255), 640, 720), 0, "Red");
        status = engine::ui::Text::create();
        scene->addChild(status, 1, "Status");
        addButton(scene, "Play", Vec2(900, 360), [this] { status->setString("played"); });
        // These buttons each end or fail a run in a different way: stopping the director, logging
        // an error through either logger, asking for a file that does not exist and failing a
        // fatal assertion.
        addButton(scene, "Quit", Vec2(900, 100),
                  [] { engine::Director::getInstance()->end("quit pressed"); });
        addButton(scene, "Break", Vec2(900, 600), [] { engine::log("layout error: menu.csb:3: broken"); });
        addButton(scene, "Complain", Vec2(1100, 600), [] { g_error("no UI string %s", "TITLE"); });
        addButton(scene, "Lose", Vec2(1100, 100),
                  [] { engine::FileUtils::getInstance()->getStringFromFile("ui/no_such_layout.csb"); });
        addButton(scene, "Assert", Vec2(300, 100), [] { _k8assert("table broken", "DataItem.cpp", 12); });
        // Two panels with a "Close" each: only the menu's is shown.
        engine::Node* menu = engine::Node::create();
        scene->addChild(menu, 1, "Menu");
        // Sits at the same point as the other panel's "Close", so a tap there shows whether hidden
        // nodes are passed over.
        addButton(menu, "Close", Vec2(1100, 360), [this] { status->setString("menu closed"); });
        engine::Node* other = engine::Node::create();
        other->setVisible(false);
        scene->addChild(other, 1, "Other");
        addButton(other, "Close", Vec2(1100, 360), [this] { status->setString("other closed"); });
        // Covered by a panel that takes every touch for the first second.
        addButton(scene, "Above", Vec2(300, 800), [] {});
        // Spans x 220 to 380 and y 260 to 340, wholly inside the cover, which spans 100 to 500 and
        // 200 to 400 and lies in front with its higher z order.
        addButton(scene, "Under", Vec2(300, 300), [this] { status->setString("under"); });
        auto* cover = engine::ui::Layout::create();
        cover->setTouchEnabled(true);
        cover->setContentSize(engine::Size(400, 200));
        cover->setPosition(Vec2(100, 200));
        scene->addChild(cover, 3, "Cover");
        cover->scheduleOnce([cover](float) { cover->setVisible(false); }, 1.0f, "uncover");
        // Shown one second after launch.
        Button* late = addButton(scene, "Late", Vec2(300, 500), [] {});
        late->setVisible(false);
        // Counted on the game's clock, so the button appears after a fixed number of frames
        // however fast the test runs.
        late->scheduleOnce([late](float) { late->setVisible(true); }, 1.0f, "show");
        auto* keys = engine::EventListenerKeyboard::create();
        keys->onKeyPressed = [this](engine::EventKeyboard::KeyCode code, engine::Event*) {
            notes.push_back("down " + std::to_string(int(code)));
        };
        keys->onKeyReleased = [this](engine::EventKeyboard::KeyCode code, engine::Event*) {
            notes.push_back("up " + std::to_string(int(code)));
        };
        engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys,
                                                                                                      scene);
        // Hidden until TestHost::openScreen shows it as the one screen this game knows.
        popup = engine::Node::create();
        popup->setVisible(false);
        scene->addChild(popup, 2, "Popup");
        // A stage map of 4 x 3 tiles of 16 px, zoomed and scrolled off the window as a camera may leave it.
        mapHolder = engine::Node::create();
        // At scale 2 the 64 x 48 map covers x -500 to -372 and y -400 to -304, so nothing of it is
        // inside the window.
        mapHolder->setPosition(Vec2(-500, -400));
        mapHolder->setScale(2.0f);
        scene->addChild(mapHolder, 0, "node_tilemap");
        if (auto* map = engine::TMXTiledMap::create(mapFile)) {
            mapHolder->addChild(map, 0, "tmx");
        }
        // A picture that an update draws into, as the tutorial's callout stamps its line: a blue square.
        if (auto* picture = engine::RenderTexture::create(80, 80)) {
            picture->setPosition(Vec2(1000, 420));
            scene->addChild(picture, 1, "Stamped");
            // A delay of 0 lets the drawing happen in an update after launch rather than during
            // launch.
            picture->scheduleOnce([picture](float) { stampBlue(picture); }, 0.0f, "stamp");
        }
        engine::Director::getInstance()->runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override { notes.push_back("background"); }
    void applicationWillEnterForeground() override { notes.push_back("foreground"); }

private:
    // Between begin and end the square is drawn into the picture instead of the window, so the
    // visit has to stay between the two calls.
    static void stampBlue(engine::RenderTexture* picture) {
        engine::Renderer* renderer = engine::Director::getInstance()->getRenderer();
        if (renderer == nullptr) {
            return;
        }
        auto* square = engine::LayerColor::create(engine::Color4B(0, 0, 255, 255), 80, 80);
        picture->begin(*renderer);
        square->visit(*renderer, engine::Mat4::IDENTITY, 0);
        picture->end(*renderer);
    }
    // Makes a button of 160 x 80 centred on the given point, so taps within 80 to the sides and 40
    // up or down hit it. The parent holds the button; the returned pointer is for further set-up.
    Button* addButton(engine::Node* parent, const std::string& name, Vec2 at,
                      const std::function<void()>& click) {
        Button* button = Button::create();
        // Comes before the size is set: a button that adapts to its content would take its size
        // from its picture, and these have none.
        button->ignoreContentAdaptWithSize(false);
        button->setContentSize(engine::Size(160, 80));
        button->setPosition(at);
        button->addClickEventListener([click](engine::Ref*) { click(); });
        parent->addChild(button, 1, name);
        return button;
    }
};

// Supplies the driver with this game and with answers computed from the frame count. One host
// serves all runs of a test: the app is replaced at each start, while the faults and the stage
// settings carry over to the next run.
class TestHost : public drive::DriveHost {
public:
    std::unique_ptr<TestApp> app;
    services::FaultInjector database;
    std::string mapFile; // the test app's own when empty

    bool start(const drive::DriveOptions&, std::string& error) override {
        app = std::make_unique<TestApp>();
        // Has to happen before launch, since the app loads its map there.
        if (!mapFile.empty()) {
            app->mapFile = mapFile;
        }
        core->Open();
        if (!app->launch()) {
            error = engine::GLView::getLastError();
            return false;
        }
        return true;
    }
    engine::Application* application() override { return app.get(); }
    std::vector<std::string> screenNames() const override { return {"Popup"}; }
    // The error text set here is what the driver prints after the script's name.
    bool openScreen(const std::string& name, std::string& error) override {
        if (name != "Popup") {
            error = "unknown screen " + name;
            return false;
        }
        app->popup->setVisible(true);
        return true;
    }
    bool enterStage(const std::string& key, std::string& error) override {
        error = "unknown stage " + key;
        return false;
    }
    // Arrives a few frames later, as the database's answers do.
    void readRecord(const std::string& path, RecordCallback done) override {
        engine::Director::getInstance()->getRunningScene()->scheduleOnce(
            [path, done](float) { done(true, "{\"path\":\"" + path + "\",\"stars\":3}"); }, 0.05f, "record");
    }
    // Null tells the driver that the game runs no such service.
    services::FaultInjector* faults(const std::string& service) override {
        return service == "Database" ? &database : nullptr;
    }
    // One value that counts the frames so far, so that a script sees it change. When asked for a
    // stage, its values too: play begins on frame 30 and the fox walks 2 px a frame to the right
    // from x 100, until the stage ends by its own rule.
    bool readValue(const std::string& name, double& value, std::string& error) override {
        const int frames = int(engine::Director::getInstance()->getTotalFrames());
        const std::map<std::string, double> values{
            {"play_state", frames < 30 ? 0 : stageEnd(frames)},
            {"player.x", 100.0 + 2.0 * std::max(0, frames - 30)},
            {"player.y", 50.0},
            {"time.left", 60.0 - frames / 60.0},
            {"gems", frames / 100},
            {"score", 10000 * (frames / 100)},
            {"difficulty", 0},
            {"map.rows", 3},
        };
        // Answered before the stage checks, so "frames" can be read without a stage and after one
        // is left.
        if (name == "frames") {
            value = frames;
            return true;
        }
        // Checked before the names: once the player has left, every stage value fails with this
        // message, which differs from the one for an unknown name.
        if (frames >= leftAt) {
            error = "no stage is being played";
            return false;
        }
        if (!stage || values.count(name) == 0) {
            error = "no stage value is called " + name;
            return false;
        }
        value = values.at(name);
        return true;
    }
    bool stage = false;
    // Gives play_state from frame 30 on; before that it is 0, entering. The tests return 1 for
    // playing, 3 for over and 4 for an end that lets a route succeed.
    std::function<int(int frame)> stageEnd = [](int) { return 1; };
    int leftAt = std::numeric_limits<int>::max(); // from this frame on the player has left the stage

private:
    std::shared_ptr<Core::CoreServer> core = Core::CoreServer::Create();
};

// What one run left behind: the exit code and the two output streams.
struct Outcome {
    int code;
    std::string out;
    std::string err;
};

class DriverTest : public ::testing::Test {
protected:
    // Also called by drive before each run, so that no scene or renderer of an earlier game
    // reaches the next one.
    void TearDown() override {
        engine::Director::getInstance()->reset();
        engine::Director::getInstance()->setRenderer(nullptr);
    }

    // Runs a script as if it came from a file named "test.drive", the name that starts the error
    // lines. Afterwards host.app still holds the game, so tests can look at its state.
    Outcome drive(const std::string& script, drive::DriveRequest request = {}) {
        std::istringstream in(script);
        std::ostringstream out;
        std::ostringstream err;
        request.scriptName = "test.drive";
        // Each run starts a game of its own.
        TearDown();
        // Follows the director's reset, so the old scene is let go before the application object
        // is destroyed.
        host.app.reset();
        drive::Driver driver(host, out, err);
        const int code = driver.run(request, in);
        return {code, out.str(), err.str()};
    }
    // Needs a run that launched the game; after a refused script there is no app to ask.
    std::string status() const { return host.app->status->getString(); }

    TestHost host;
};

TEST_F(DriverTest, TapReachesButtonsThroughTheDispatcherByNameOrPoint) {
    const Outcome run = drive("tap Play\ntext Status\n");
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, "played\n");

    // The point is the centre of both "Close" buttons, and the text proves that the shown one took
    // the tap.
    EXPECT_EQ(drive("tap 1100 360\nexpect-text Status \"menu closed\"\n").code, 0);
    // A point beside every button clicks nothing.
    const Outcome miss = drive("tap 600 360\n");
    EXPECT_EQ(miss.code, 0);
    EXPECT_EQ(status(), "");
}

TEST_F(DriverTest, ParentChildPathsPickTheShownNode) {
    const Outcome run = drive("tap Menu/Close\nexpect-text Status \"menu closed\"\n");
    ASSERT_EQ(run.code, 0) << run.err;

    const Outcome hidden = drive("tap Other/Close\n");
    EXPECT_EQ(hidden.code, 1);
    EXPECT_EQ(hidden.err,
              "test.drive:1: tap Other/Close: 1 node(s) \"Other/Close\", none shown (hidden itself "
              "or below a hidden node)\n");
    // A name that no node has counts as hidden.
    EXPECT_EQ(drive("expect-visible Menu/Close\nexpect-hidden Other/Close\nexpect-hidden Nowhere\n").code, 0);
}

TEST_F(DriverTest, WaitRunsTheClockUntilTheNodeShowsOrTimesOut) {
    const Outcome run = drive("clock\nwait Late 2\nclock\n");
    ASSERT_EQ(run.code, 0) << run.err;
    // The first frame shows the game; "Late" shows on the frame its one second has passed.
    EXPECT_EQ(run.out, "frame 1 at 0.017 s\nframe 61 at 1.017 s\n");

    // Half a second ends before the button's one second, and the message says why the node still
    // did not count.
    const Outcome late = drive("wait Late 0.5\n");
    EXPECT_EQ(late.code, 1);
    EXPECT_EQ(late.err, "test.drive:1: wait Late 0.5: after 0.5 s still 1 node(s) \"Late\", none shown "
                        "(hidden itself or below a hidden node)\n");
    EXPECT_NE(drive("wait Nothing 0.1\n").err.find("no node \"Nothing\" in the running scene"),
              std::string::npos);
}

TEST_F(DriverTest, ANodeCoveredOrOffTheScreenTakesNoInput) {
    const Outcome covered = drive("tap Under\n");
    EXPECT_EQ(covered.code, 1);
    EXPECT_EQ(covered.err, "test.drive:1: tap Under: 1 node(s) \"Under\", shown but covered by the widget "
                           "\"Cover\" in front of it\n");
    EXPECT_EQ(drive("tap Above\n").err,
              "test.drive:1: tap Above: 1 node(s) \"Above\", shown but with its centre off the screen\n");
    // A covered node, one off the screen and a missing one all count as taking no input.
    EXPECT_EQ(drive("expect-no-input Under\nexpect-no-input Above\nexpect-no-input Nowhere\n").code, 0);
    EXPECT_EQ(drive("expect-no-input Play\n").err,
              "test.drive:1: expect-no-input Play: \"Play\" takes input\n");
    // "Under" is shown from the start, yet the wait ends on frame 61, when the cover goes: waiting
    // asks for a node that can be tapped, not merely a shown one.
    const Outcome run = drive("wait Under 2\nclock\ntap Under\ntext Status\n");
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, "frame 61 at 1.017 s\nunder\n");
}

TEST_F(DriverTest, KeysGoInByNameAndCase) {
    // Releasing "A" lets go of nothing while only "a" is held.
    ASSERT_EQ(drive("key back\nkeydown a\nkeyup A\nkeyup a\nkey A\n").code, 0);
    using K = engine::EventKeyboard::KeyCode;
    // Builds an entry as the app's key listener writes it. The five commands leave six entries:
    // two for each "key", one for the keydown, none for "keyup A" and one for "keyup a".
    const auto note = [](const char* what, K code) { return std::string(what) + std::to_string(int(code)); };
    EXPECT_EQ(host.app->notes,
              (std::vector<std::string>{note("down ", K::KEY_BACK), note("up ", K::KEY_BACK),
                                        note("down ", K::KEY_A), note("up ", K::KEY_A),
                                        note("down ", K::KEY_CAPITAL_A), note("up ", K::KEY_CAPITAL_A)}));
    EXPECT_EQ(drive("key hyper\n").err, "test.drive:1: key hyper: unknown key \"hyper\"\n");
}

TEST_F(DriverTest, TouchesHoldByIdAndBackgroundLetsGo) {
    // The move by 5 stays on the button, so lifting the finger still counts as a click.
    const Outcome run = drive("down 3 900 360\nmove 3 905 360\nup 3\nexpect-text Status played\n"
                              "background\nforeground\n");
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(host.app->notes, (std::vector<std::string>{"background", "foreground"}));
    // In the background the game runs no frames, so nothing it waits for can come.
    const Outcome away = drive("background\nwait Late 2\n");
    EXPECT_EQ(away.err, "test.drive:2: wait Late 2: after 2 s still 1 node(s) \"Late\", none shown (hidden "
                        "itself or below a hidden node) (the game is in the background)\n");
    // Touch ids must be used in pairs: lifting one that is not down fails, and so does pressing
    // one that already is.
    EXPECT_EQ(drive("up 4\n").err, "test.drive:1: up 4: touch 4 is not down\n");
    EXPECT_EQ(drive("down 1 0 0\ndown 1 5 5\n").err, "test.drive:2: down 1 5 5: touch 1 is already down\n");
}

TEST_F(DriverTest, ShotWritesTheDrawnWindowAsPng) {
    // The process id keeps test programs that run at the same time from writing the same file.
    const std::string file = ::testing::TempDir() + "drive_shot_" + std::to_string(getpid()) + ".png";
    const Outcome run = drive("run 0.1\nshot " + file + "\n");
    ASSERT_EQ(run.code, 0) << run.err;
    engine::Image image;
    ASSERT_TRUE(image.initWithImageFile(file));
    std::filesystem::remove(file);
    ASSERT_EQ(image.getWidth(), 640);
    ASSERT_EQ(image.getHeight(), 360);
    // Four bytes a pixel, with rows counted from the top of the picture.
    const auto pixel = [&](int x, int y) {
        const uint8_t* p = image.getData().data() + (size_t(y) * 640 + size_t(x)) * 4;
        return std::vector<int>{p[0], p[1], p[2], p[3]};
    };
    EXPECT_EQ(pixel(100, 180), (std::vector<int>{255, 0, 0, 255})); // the red half
    EXPECT_EQ(pixel(400, 20), (std::vector<int>{0, 0, 0, 255}));    // cleared, beside every widget
    // Stamped by an update on a frame that was not drawn.
    EXPECT_EQ(pixel(520, 130), (std::vector<int>{0, 0, 255, 255}));
}

TEST_F(DriverTest, MapShotDrawsTheWholeMapAtItsScaleWhateverTheCamera) {
    const std::string file = ::testing::TempDir() + "drive_map_" + std::to_string(getpid()) + ".png";
    const Outcome run = drive("map-shot " + file + " 1.5\n");
    ASSERT_EQ(run.code, 0) << run.err;
    engine::Image image;
    ASSERT_TRUE(image.initWithImageFile(file));
    std::filesystem::remove(file);
    ASSERT_EQ(image.getWidth(), 96); // 64 x 48 map pixels at 1.5
    ASSERT_EQ(image.getHeight(), 72);
    // Within a few steps of the colour: the tile picture shades across each tile.
    const auto near = [&](int x, int y, std::array<int, 3> want) {
        const uint32_t p = image.getPixel(x, y);
        const std::array<int, 3> got{int(p >> 24), int((p >> 16) & 0xFF), int((p >> 8) & 0xFF)};
        for (size_t c = 0; c < 3; ++c) {
            if (std::abs(got[c] - want[c]) > 4) {
                return ::testing::AssertionFailure()
                       << x << "," << y << " is " << got[0] << " " << got[1] << " " << got[2];
            }
        }
        return ::testing::AssertionSuccess();
    };
    // The map's first row is tiles 1 to 4 from the left, each its own colour of the tile picture at its
    // centre; the second row's second cell is empty, which leaves the clear colour.
    EXPECT_TRUE(near(12, 12, {64, 64, 128}));
    // At scale 1.5 a tile is 24 pixels wide, so tile centres lie at 12, 36, 60 and 84.
    EXPECT_TRUE(near(36, 12, {192, 64, 128}));
    EXPECT_TRUE(near(84, 12, {192, 192, 128}));
    EXPECT_TRUE(near(36, 36, {0, 0, 0}));
    // The camera is where it was.
    EXPECT_EQ(host.app->mapHolder->getPosition(), Vec2(-500, -400));
    EXPECT_FLOAT_EQ(host.app->mapHolder->getScale(), 2.0f);
    // A map wider than several windows is drawn whole, to its last column.
    const std::string wide = ::testing::TempDir() + "drive_wide_" + std::to_string(getpid()) + ".tmx";
    {
        // The surrounding braces close the stream, so the whole file is on disk before the run
        // below reads it.
        std::ofstream tmx(wide);
        // Builds "1,1,...,1," with 99 cells; the "4" written after it makes the hundredth, so only
        // the last column has another colour.
        std::string row(99 * 2, ',');
        for (size_t i = 0; i < row.size(); i += 2) {
            row[i] = '1';
        }
        tmx << "<map version=\"1.8\" orientation=\"orthogonal\" width=\"100\" height=\"1\" tilewidth=\"16\" "
               "tileheight=\"16\"><tileset firstgid=\"1\" name=\"t\" tilewidth=\"16\" tileheight=\"16\" "
               "tilecount=\"4\" columns=\"2\"><image source=\""
            << ORVIK_TEST_DATA << "/tmx/tiles.png\" width=\"32\" height=\"32\"/></tileset><layer name=\"g\" "
            << "width=\"100\" height=\"1\"><data encoding=\"csv\">" << row << "4</data></layer></map>";
    }
    host.mapFile = wide;
    ASSERT_EQ(drive("map-shot " + file + " 1\n").code, 0);
    // Returns later runs to the app's own map, as the file is deleted next.
    host.mapFile.clear();
    std::filesystem::remove(wide);
    ASSERT_TRUE(image.initWithImageFile(file));
    std::filesystem::remove(file);
    // 100 tiles of 16 pixels at scale 1, two and a half windows wide.
    ASSERT_EQ(image.getWidth(), 1600);
    EXPECT_TRUE(near(8, 8, {64, 64, 128}));
    // 1000 is the centre of column 62 (62 x 16 + 8), well past the window's 640 pixels, and 1592
    // is the centre of the last column.
    EXPECT_TRUE(near(1000, 8, {64, 64, 128}));
    EXPECT_TRUE(near(1592, 8, {192, 192, 128}));
    EXPECT_EQ(drive("map-shot " + file + " 0\n").err,
              "test.drive:1: map-shot " + file +
                  " 0: the scale must be a number above 0 and at most 4, not 0\n");
    host.app.reset();
}

TEST_F(DriverTest, MeasuringStepsRunTheirFramesAndWriteTheDrawnShapes) {
    const std::string file = ::testing::TempDir() + "drive_shapes_" + std::to_string(getpid()) + ".txt";
    const Outcome run =
        drive("time-frames 3\ntime-frames 2 undrawn\nclock\nframe-shapes " + file + "\nmemory\nwallclock\n");
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.out.find("frame 6 at 0.100 s"), std::string::npos) << run.out; // the first frame and five
    EXPECT_TRUE(std::regex_search(run.out, std::regex("frames 3 drawn mean [0-9.]+ ms median [0-9.]+ ms p99 "
                                                      "[0-9.]+ ms worst [0-9.]+ ms draw-calls [1-9][0-9]* ")))
        << run.out;
    // Undrawn frames advance the game without rendering, hence no draw calls and no shapes.
    EXPECT_TRUE(std::regex_search(run.out, std::regex("frames 2 undrawn .* draw-calls 0 shapes 0")))
        << run.out;
    EXPECT_TRUE(
        std::regex_search(run.out, std::regex("memory peak [1-9][0-9]* KiB resident [1-9][0-9]* KiB")));
    EXPECT_TRUE(std::regex_search(run.out, std::regex("wallclock [1-9][0-9]{18}\n")));
    // The red half of the design area fills the left half of the 640 x 360 window.
    std::ifstream shapes(file);
    const std::string text((std::istreambuf_iterator<char>(shapes)), std::istreambuf_iterator<char>());
    std::filesystem::remove(file);
    EXPECT_NE(text.find("q 0.0 0.0 320.0 360.0\n"), std::string::npos) << text;

    // A count of zero, an unknown second word and a number with a letter behind it.
    for (const char* script : {"time-frames 0\n", "time-frames 2 sideways\n", "time-frames 1x\n"}) {
        EXPECT_EQ(drive(script).code, drive::Driver::kExitFailed) << script;
    }
}

TEST_F(DriverTest, StopsErrorsAndMissingFilesFailTheRun) {
    // A script and the exact error it must end with. The first one has a step after the stop, and
    // the message still names the step that caused it.
    struct Case {
        const char* script;
        const char* err;
    };
    const Case cases[] = {
        {"tap Quit\nrun 1\n", "test.drive:1: tap Quit: the game stopped (exit code 1): quit pressed\n"},
        {"tap Break\n", "test.drive:1: tap Break: error logged: layout error: menu.csb:3: broken\n"},
        {"tap Complain\n", "test.drive:1: tap Complain: error logged: no UI string TITLE\n"},
        {"tap Lose\n", "test.drive:1: tap Lose: missing resource ui/no_such_layout.csb\n"},
    };
    for (const Case& c : cases) {
        const Outcome run = drive(c.script);
        EXPECT_EQ(run.code, 1) << c.script;
        EXPECT_EQ(run.err, c.err);
        TearDown();
    }
}

TEST_F(DriverTest, AFatalAssertionNamesTheStepItEnded) {
    // In this style the child process starts the test program afresh and runs only this test,
    // instead of going on from a fork of a process that may have threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The abort happens in the child process, so the test program goes on. The assertion's text
    // and the driver's line are separate, and "(.|\n)*" lets the pattern span whatever lies
    // between them.
    EXPECT_DEATH(drive("run 0.1\ntap Assert\n"),
                 "DataItem.cpp \\(line 12\\): table broken(.|\n)*test.drive:2: tap Assert: the game aborted");
}

TEST_F(DriverTest, ExpectedErrorsPassOnlyWhenTheyCome) {
    // The expectation stands before the step that causes the error, and a part of the logged line
    // is enough to match it.
    EXPECT_EQ(drive("expect-error \"menu.csb:3\"\ntap Break\n").code, 0);
    const Outcome never = drive("expect-error \"menu.csb:3\"\ntap Play\n");
    EXPECT_EQ(never.code, 1);
    // No line number here, because the missing error is known only once the script is through.
    EXPECT_EQ(never.err, "test.drive: the expected error \"menu.csb:3\" never came\n");
}

TEST_F(DriverTest, FaultsReachTheServiceAndRecordWaitsForItsAnswer) {
    // The record's answer comes 0.05 s after the request, so its output shows that the step waited
    // for it.
    const Outcome run =
        drive("fault Database get fail 3 times 1\nfault Database set delay 20\nrecord stars\n");
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, "{\"path\":\"stars\",\"stars\":3}\n");
    // The faults sit in the host and can be read after the run. "times 1" covers a single request,
    // so the second take returns no error.
    EXPECT_EQ(host.database.take("get").errorCode, 3);
    EXPECT_EQ(host.database.take("get").errorCode, 0);
    EXPECT_EQ(host.database.take("set").delayFrames, 20);

    EXPECT_EQ(drive("fault Mail send fail 1\n").err,
              "test.drive:1: fault Mail send fail 1: the game runs no service Mail\n");
    EXPECT_EQ(drive("fault Database get times 2\n").err,
              "test.drive:1: fault Database get times 2: a fault needs delay FRAMES or fail CODE\n");
}

TEST_F(DriverTest, ExpectRecordComparesTheWholeValueWithStarsForAny) {
    const Outcome run = drive("expect-record stars {\"path\":\"stars\",\"stars\":3}\n"
                              "expect-record / {\"path\":\"\",\"stars\":\"*\"}\n");
    ASSERT_EQ(run.code, 0) << run.err;
    // The end that the three mismatch messages share: the record as it was read.
    const std::string held = ": it holds {\"path\":\"\",\"stars\":3}\n";
    const struct {
        std::string expected;
        std::string why;
    } cases[] = {
        {"{\"path\":\"\",\"stars\":2}", "the record differs at /stars" + held},
        {"{\"path\":\"\"}", "the record differs at /stars (not expected)" + held},
        {"{\"path\":\"\",\"stars\":3,\"coins\":\"*\"}", "the record differs at /coins (absent)" + held},
        {"{\"path\":", "the expected record is not JSON: {\"path\":\n"},
    };
    for (const auto& c : cases) {
        const std::string line = "expect-record / " + c.expected;
        const Outcome failed = drive(line + "\n");
        EXPECT_EQ(failed.code, 1);
        EXPECT_EQ(failed.err, "test.drive:1: " + line + ": " + c.why);
    }
}

TEST_F(DriverTest, ScreensOpenBeforeTheScriptAndUnknownOnesFail) {
    drive::DriveRequest request;
    request.screen = "Popup";
    EXPECT_EQ(drive("expect-visible Popup\n", request).code, 0);
    request.screen = "Shop";
    const Outcome unknown = drive("tree\n", request);
    EXPECT_EQ(unknown.code, 1);
    EXPECT_EQ(unknown.err, "test.drive: unknown screen Shop\n");
    // The screen failed to open, so the tree step never ran and printed nothing.
    EXPECT_EQ(unknown.out, "");
}

TEST_F(DriverTest, ValuesArePrintedAndCompared) {
    // The frame before the first step plus nine make 10, which the comparisons then try from both
    // sides, once against a fraction.
    const Outcome run =
        drive("frames 9\nvalue frames\nexpect-value frames >= 10\nexpect-value frames < 10.5\n"
              "expect-value frames != 11\nexpect-value frames = 10\n");
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, "frames 10\n");

    // Only the first frame has run by this step, so the value is 1.
    const Outcome wrong = drive("expect-value frames > 5\n");
    EXPECT_EQ(wrong.code, 1);
    EXPECT_EQ(wrong.err, "test.drive:1: expect-value frames > 5: frames is 1, not > 5\n");
    EXPECT_EQ(drive("value speed\n").err, "test.drive:1: value speed: no stage value is called speed\n");
    EXPECT_EQ(drive("expect-value frames ~ 1\n").code, 1);
}

TEST_F(DriverTest, TreeListsOnlyShownNodes) {
    const Outcome run = drive("tap Play\ntree\n");
    ASSERT_EQ(run.code, 0) << run.err;
    const size_t status = run.out.find("\n  Text Status at 0,0 size ");
    ASSERT_NE(status, std::string::npos) << run.out;
    // The text with its leading blank is 9 characters long, so it must start 9 before the end of
    // the line, which makes it the last thing on the Status line. The search from status + 1 skips
    // the line break that the match itself starts with.
    EXPECT_EQ(run.out.find(" \"played\"\n", status), run.out.find('\n', status + 1) - 9) << run.out;
    // rfind with position 0 tests whether the output starts with this line.
    EXPECT_EQ(run.out.rfind("Scene - at 640,360 size 1280x720\n", 0), 0u) << run.out;
    EXPECT_NE(run.out.find("    Button Close at 1100,360 size 160x80\n"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("Other"), std::string::npos);
    EXPECT_EQ(run.out.find("Late"), std::string::npos);
}

// Scripts are read whole first: a wrong word count, an unknown command or an open quote on any
// line gives kExitUnusable, and no step runs.
TEST_F(DriverTest, BadScriptsAreRefusedBeforeTheGameStarts) {
    struct Case {
        const char* script;
        const char* err;
    };
    const Case cases[] = {
        {"wait\n", "test.drive:1: wait: wait takes 1 to 2 words after it (quote words that hold blanks)\n"},
        {"# fine\n\njump 3\n", "test.drive:3: jump 3: unknown command jump\n"},
        {"text \"Status\n", "test.drive: line 1: text \"Status: a quote is not closed\n"},
    };
    for (const Case& c : cases) {
        const Outcome run = drive(c.script);
        EXPECT_EQ(run.code, drive::Driver::kExitUnusable);
        EXPECT_EQ(run.err, c.err);
    }
    // drive drops the old app before each run, so null here shows that the host was never started.
    EXPECT_EQ(host.app, nullptr);
    EXPECT_EQ(drive("run -1\n").err, "test.drive:1: run -1: the time in seconds must not be negative\n");
}

TEST_F(DriverTest, StageStepsWaitForPlayAndPlaceAndFailOnceTheStageEnds) {
    // The stage is still switched off in the host, so its values are unknown.
    EXPECT_EQ(drive("stage\n").err, "test.drive:1: stage: no stage value is called play_state\n");
    host.stage = true;
    // Play begins on frame 30. The fox comes within 10 of x 200 at 190, which is 100 + 2 x 45 on
    // frame 75, and the time left is 60 - 75 / 60 = 58.75.
    const Outcome run = drive("wait-stage playing\nclock\nwait-near 200 50 10\nclock\nstage\n");
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, "frame 30 at 0.500 s\nframe 75 at 1.250 s\nplaying at 190.0 50.0 time 58.75 gems 0 "
                       "score 0\n");

    // Half a second after the first frame is frame 31, where x is 102.
    EXPECT_EQ(
        drive("wait-near 100 400 10 0.5\n").err,
        "test.drive:1: wait-near 100 400 10 0.5: after 0.5 s the player is at 102.0 50.0, 350.0 away\n");
    // 0.2 s ends on frame 13, before play begins on frame 30.
    EXPECT_EQ(drive("wait-stage cleared 0.2\n").err,
              "test.drive:1: wait-stage cleared 0.2: after 0.2 s the stage is still entering\n");
    EXPECT_EQ(drive("wait-stage won\n").err,
              "test.drive:1: wait-stage won: a stage waits for playing, over or cleared, not \"won\"\n");
    // A stage that is over never clears, nor does its player reach anything more.
    host.stageEnd = [](int frame) { return frame < 60 ? 1 : 3; };
    EXPECT_EQ(drive("wait-stage cleared\n").err, "test.drive:1: wait-stage cleared: the stage is over\n");
    // The stage ends on frame 60, where x is 100 + 2 x 30 = 160.
    EXPECT_EQ(drive("wait-near 900 50 5\n").err,
              "test.drive:1: wait-near 900 50 5: the stage is over with the player at 160.0 50.0\n");
    host.stage = false;
}

TEST_F(DriverTest, ARouteRunsUntilTheStageEndsOrIsLeft) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("drive-route-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // The first route lifts the finger by time, the second by place; the second's place is 20,0,
    // which the player never reaches before the stage ends.
    std::ofstream(folder / "r.route") << "start down 1000 200\nafter 0.2 up\n";
    std::ofstream(folder / "lost.route") << "start down 1000 200\nat 20,0 up\n";
    const std::string route = "route " + (folder / "r.route").string() + "\nclock\n";
    host.stage = true;
    // Play begins on frame 30; the down acts 9 frames later and the up 12 after it, then the stage
    // plays on until it ends.
    host.stageEnd = [](int frame) { return frame < 90 ? 1 : 4; };
    Outcome run = drive(route);
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, "frame 90 at 1.500 s\n");
    // A route that leaves the stage (a tutorial's last page leads home) ends with it.
    host.stageEnd = [](int) { return 1; };
    // From frame 70 the host refuses stage values, which is how the driver sees that the stage was
    // left.
    host.leftAt = 70;
    run = drive(route);
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, "frame 70 at 1.167 s\n");
    // A step that fails names the route's line.
    host.leftAt = std::numeric_limits<int>::max();
    host.stageEnd = [](int frame) { return frame < 60 ? 1 : 3; };
    const std::string lost = (folder / "lost.route").string();
    EXPECT_EQ(drive("route " + lost + "\n").err, "test.drive:1: route " + lost + ": " + lost +
                                                     ":2: at 20,0 up: the stage is over with the player at "
                                                     "160.0 50.0\n");
    host.stage = false;
    std::filesystem::remove_all(folder);
}

TEST(ScriptTest, QuotedWordsKeepBlanksAndEscapes) {
    // Unquoted blanks separate words however many there are, a backslash keeps the quote or
    // backslash after it, and an empty pair of quotes counts as a word.
    std::vector<std::string> words;
    ASSERT_TRUE(drive::Script::splitWords(R"(expect-text  Title "Say \"hi\" \\ now" "")", words));
    EXPECT_EQ(words, (std::vector<std::string>{"expect-text", "Title", R"(Say "hi" \ now)", ""}));
}

// The last two lines are ordinary notices. A machine without a sound device prints such a line,
// and that must not fail a run.
TEST(FailureWatchTest, ErrorLinesAreTheErrorsAndAssertionsOnly) {
    EXPECT_TRUE(drive::FailureWatch::isErrorLine("[error] table broken"));
    EXPECT_TRUE(drive::FailureWatch::isErrorLine("*** ASSERTION FAILED ***"));
    EXPECT_TRUE(drive::FailureWatch::isErrorLine("layout error: a.csb:2: no picture"));
    EXPECT_FALSE(drive::FailureWatch::isErrorLine("GLView: OpenGL ES 3.2, window 640x360"));
    EXPECT_FALSE(drive::FailureWatch::isErrorLine("AudioEngine: no sound device; running silently"));
}

// Uses the engine's own host instead of TestHost. Asking for a screen it does not know fails the
// run before the script's first step.
TEST(EngineHostTest, KnowsNoScreensOrStagesYet) {
    drive::EngineHost host;
    EXPECT_TRUE(host.screenNames().empty());
    std::ostringstream out;
    std::ostringstream err;
    drive::DriveRequest request;
    request.scriptName = "s";
    request.screen = "Home";
    std::istringstream script("tree\n");
    EXPECT_EQ(drive::Driver(host, out, err).run(request, script), 1);
    EXPECT_EQ(err.str(), "s: unknown screen Home\n");
    // This test does not use the DriverTest fixture, so it clears the director itself for the
    // tests that follow.
    engine::Director::getInstance()->reset();
    engine::Director::getInstance()->setRenderer(nullptr);
}

} // namespace
