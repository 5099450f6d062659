/*
 * Checks the configuration classes from parsing to storage: the developer options and their
 * derived lists, the user settings written to the writable folder, and the manager that picks
 * version, resolution and view from a configuration file. Reading fills the raw properties, and
 * Setup then derives the values the getters return, so it has to follow each read or change.
 * Faults that stop the game are counted by a StopRecorder, which must exist before the call that
 * may raise them.
 */
#include "../data/TableTestUtil.h"

#include "app/CConfigManager.h"
#include "app/ConfigXml.h"
#include "app/k8DataConfig.h"
#include "app/k8UserConfigIndividual.h"
#include "app/k8UserConfigShared.h"
#include "engine/files/FileUtils.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

Util::Array<Util::String> strings(std::initializer_list<const char*> values) {
    Util::Array<Util::String> array;
    for (const char* value : values) {
        array.Append(Util::String(value));
    }
    return array;
}

// Points the writable folder at a fresh temporary folder for one test.
class WritableFolder : public ::testing::Test {
protected:
    // The folder name joins the process id and the test name, so test programs running side by
    // side do not share files. The variable is set before the writable path is asked for, because
    // that path is to lie inside the fresh folder.
    void SetUp() override {
        const char* kept = std::getenv("XDG_DATA_HOME");
        hadDataHome = kept != nullptr;
        keptDataHome = kept ? kept : "";
        root = fs::temp_directory_path() / ("config-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run with the same process id may have left behind.
        fs::remove_all(root);
        fs::create_directories(root / "data");
        ::setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
        writable = engine::FileUtils::getInstance()->getWritablePath();
    }
    void TearDown() override {
        // An unset variable and an empty one are different states, which is why hadDataHome is
        // kept beside the text.
        hadDataHome ? ::setenv("XDG_DATA_HOME", keptDataHome.c_str(), 1) : ::unsetenv("XDG_DATA_HOME");
        fs::remove_all(root);
    }
    static std::string read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static void write(const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }

    fs::path root;
    std::string writable;
    // Tells whether the variable was set at all before the test; keptDataHome is empty in both the
    // unset and the empty case.
    bool hadDataHome = false;
    std::string keptDataHome;
};

} // namespace

TEST(DataConfig, TutorialTestListFromItsThreeTexts) {
    struct Case {
        std::initializer_list<const char*> tutorialTest;
        std::vector<int> expected;
    };
    // The first text gives a range from -1 up to its number, the second adds numbers, and the
    // third takes some out afterwards. So "3", "7,9", "2,9" build -1 to 3, add 7 and 9, then drop
    // 2 and 9. A first text that is no number, such as "all", counts as 0 and gives -1 and 0,
    // while an empty one adds no range. A -1 in the third text leaves the -1 in the list.
    const Case cases[] = {
        {{"3", "7,9", "2,9"}, {-1, 0, 1, 3, 7}},
        {{"2"}, {-1, 0, 1, 2}},
        {{"all"}, {-1, 0}},
        {{"", "5"}, {5}},
        {{"1", "", "-1,1"}, {-1, 0}},
        // Elements the file leaves out read as empty texts, an empty array included.
        {{}, {}},
    };
    for (const Case& c : cases) {
        k8DataConfig config;
        config.TutorialTest = strings(c.tutorialTest);
        config.Setup();
        EXPECT_EQ(config.GetTutorialTestList(), c.expected)
            << "first text: " << (c.tutorialTest.size() ? *c.tutorialTest.begin() : "-");
    }
}

TEST(DataConfig, TestAccountsTakeTheFirstTwoElements) {
    k8DataConfig config;
    config.TestAccount = strings({"alice"});
    config.Setup();
    EXPECT_EQ(config.GetTestAccount0(), "alice");
    // An account the array lacks reads as an empty text.
    EXPECT_EQ(config.GetTestAccount1(), "");

    config.TestAccount = strings({"alice", "bob", "carol"});
    // A second Setup replaces the accounts derived before; the third element has no getter and is
    // ignored.
    config.Setup();
    EXPECT_EQ(config.GetTestAccount0(), "alice");
    EXPECT_EQ(config.GetTestAccount1(), "bob");
}

TEST(DataConfig, ReadsItsFileFormAndStopsAStringArrayAtTheFirstGap) {
    auto config = k8DataConfig::Create();
    ASSERT_TRUE(ConfigXml::ReadObjectFromText(config.get(), R"(<k8DataConfig>
        <CreateNewChecksum value="true"/>
        <ShowTutorialTouchArea value="1"/>
        <TestAccount value_0="tester" value_2="skipped"/>
        <TutorialTest value_0="1"/>
    </k8DataConfig>)"));
    config->Setup();
    EXPECT_TRUE(config->CreateNewChecksum);
    EXPECT_FALSE(config->SkipToCheckChecksum);
    EXPECT_EQ(config->ShowTutorialTouchArea, 1);
    // value_1 is missing, so reading stops there and value_2 is not taken, although it is in the
    // file.
    EXPECT_EQ(config->TestAccount.Size(), 1);
    EXPECT_EQ(config->GetTestAccount0(), "tester");
    EXPECT_EQ(config->GetTutorialTestList(), (std::vector<int>{-1, 0, 1}));

    // Empty text and a tag that is cut off are both refused with false.
    EXPECT_FALSE(ConfigXml::ReadObjectFromText(config.get(), ""));
    EXPECT_FALSE(ConfigXml::ReadObjectFromText(config.get(), "<k8DataConfig"));
}

TEST_F(WritableFolder, SharedConfigIsWrittenOnFirstStartAndReadAfterwards) {
    const std::string path = writable + "user_config_shared.xml";
    auto first = k8UserConfigShared::Create();
    // With no file present, loading writes one that holds the defaults.
    first->LoadUserConfig();
    ASSERT_TRUE(fs::exists(path));
    EXPECT_NE(read(path).find("LangType"), std::string::npos);

    auto roundTrip = k8UserConfigShared::Create();
    // The 5 exists only in memory; loading replaces it with the -1 that the first start wrote to
    // the file.
    roundTrip->LangType = 5;
    roundTrip->LoadUserConfig();
    EXPECT_EQ(roundTrip->LangType, -1);

    write(path, R"(<k8UserConfigShared><LangType value="1"/></k8UserConfigShared>)");
    // The text is kept to show that loading an existing file only reads it and does not write it
    // back in another form.
    const std::string before = read(path);
    auto later = k8UserConfigShared::Create();
    later->LoadUserConfig();
    EXPECT_EQ(later->LangType, 1);
    EXPECT_EQ(read(path), before);
}

TEST_F(WritableFolder, IndividualConfigIsKeptPerPlayer) {
    auto config = k8UserConfigIndividual::Create();
    config->LoadUserConfig();
    EXPECT_TRUE(fs::is_empty(writable)) << "no player id, no file";

    // The player id becomes part of the file name, so it has to be set before a load or save can
    // touch a file.
    config->SetPlayerId("p42");
    EXPECT_EQ(config->GetConfigFilePath(), writable + "user_config_p42.xml");
    EXPECT_EQ(config->GetTemplateConfigFilePath(), writable + "user_config_individual.xml");
    write(config->GetTemplateConfigFilePath(),
          R"(<k8UserConfigIndividual><IsAutoPlay value="true"/></k8UserConfigIndividual>)");
    config->LoadUserConfig();
    ASSERT_TRUE(fs::exists(config->GetConfigFilePath()));
    // The template file says true, yet the new player's file starts from the default false: the
    // template is not taken over.
    EXPECT_FALSE(config->IsAutoPlay);

    config->IsAutoPlay = true;
    config->SaveUserConfig();
    // A fresh object with the same id shows that the value came from the file and not from memory.
    auto again = k8UserConfigIndividual::Create();
    again->SetPlayerId("p42");
    again->LoadUserConfig();
    EXPECT_TRUE(again->IsAutoPlay);
}

TEST_F(WritableFolder, IndividualConfigRefusesAPlayerIdThatNamesAFolder) {
    // With this folder present, an id "sub/inner" would reach into it.
    fs::create_directories(writable + "user_config_sub");
    // Both kinds of slash are tried, and both saving and loading, since a load may also create a
    // missing file.
    for (const char* id : {"sub/inner", "sub\\inner"}) {
        auto config = k8UserConfigIndividual::Create();
        config->SetPlayerId(id);
        config->IsAutoPlay = true;
        config->SaveUserConfig();
        config->LoadUserConfig();
    }
    int files = 0;
    // The count covers the whole test folder, so a file that landed in an unexpected subfolder is
    // found too.
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        files += entry.is_regular_file() ? 1 : 0;
    }
    EXPECT_EQ(files, 0);
}

TEST(ConfigManager, ReadsTheSelectedEntriesAndStopsOnAForeignVersion) {
    CConfigManager manager;
    tabletest::StopRecorder recorder;
    // Asking for the version before one is selected records a stop and still returns NONE, so the
    // test can go on.
    EXPECT_EQ(manager.getVersionType(), VERSION_TYPE_NONE);
    EXPECT_EQ(recorder.stops.size(), 1u) << "reading the version while none is selected stops the game";

    manager.setDesignedResolution(1280, 720);
    EXPECT_EQ(manager.getImageResolutionAsString(), "1280x720");
    // Only width and height are given; the origin stays at 0.
    manager.setOpenglViewRect(800, 600);
    EXPECT_EQ(manager.getOpenglViewRect().size.width, 800.0f);
    EXPECT_EQ(manager.getOpenglViewRect().origin.x, 0.0f);

    manager.setVersionType(std::string("pelvane"));
    EXPECT_EQ(manager.getVersionType(), VERSION_TYPE_PELVANE);
    EXPECT_EQ(manager.getVersionName(), "pelvane");
    EXPECT_EQ(manager.getVersionNameFromType(VERSION_TYPE_PELVANE), "pelvane");
    EXPECT_EQ(recorder.stops.size(), 1u);
    manager.setVersionType(std::string("other"));
    // The setter and the plain conversion each record a stop for the unknown name, which takes the
    // count from 1 to 3.
    manager.getVersionTypeFromString("other");
    EXPECT_EQ(recorder.stops.size(), 3u);
}

TEST_F(WritableFolder, ConfigurationFileSelectsByCode) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::vector<std::string> kept = files->getSearchPaths();
    fs::create_directories(writable + "xml");
    // The writable folder becomes the only search path, so the manager finds the file written
    // below and not a shipped one. The old paths are put back at the end.
    files->setSearchPaths({writable});
    struct Case {
        const char* text;
        size_t stops;
        enVersionType version;
    };
    // The codes decide, not the order: "2" picks the second version and "b" the 1280x720 entry. A
    // selected entry with a foreign name stops the game, a code that matches no entry only leaves
    // the version unset, and XML that is cut off stops the game.
    const Case cases[] = {
        {R"(<configuration>
              <versions selected_version_code="2"><version code="1" name="other"/><version code="2" name="pelvane"/></versions>
              <resolutions selected_image_resolution_code="b"><resolution code="a" width="1" height="1"/>
                <resolution code="b" width="1280" height="720"/></resolutions>
              <openglview selected_opengl_view_code="v"><view code="v" width="640" height="480"/></openglview>
            </configuration>)",
         0, VERSION_TYPE_PELVANE},
        {R"(<configuration><versions selected_version_code="1"><version code="1" name="other"/></versions></configuration>)",
         1, VERSION_TYPE_NONE},
        {R"(<configuration><versions selected_version_code="9"><version code="1" name="pelvane"/></versions></configuration>)",
         0, VERSION_TYPE_NONE},
        {"<configuration><versions", 1, VERSION_TYPE_NONE},
    };
    for (const Case& c : cases) {
        write(writable + "xml/configuration.xml", c.text);
        // A new recorder for each case starts its count at zero.
        tabletest::StopRecorder recorder;
        CConfigManager manager;
        // init gives true even in the cases that record a stop, so its result does not tell
        // whether a version was selected.
        EXPECT_TRUE(manager.init());
        EXPECT_EQ(recorder.stops.size(), c.stops) << c.text;
        if (c.version == VERSION_TYPE_PELVANE) {
            EXPECT_EQ(manager.getVersionType(), VERSION_TYPE_PELVANE);
            EXPECT_EQ(manager.getImageResolutionAsString(), "1280x720");
            EXPECT_EQ(manager.getOpenglViewRect().size.height, 480.0f);
        } else {
            // With no version selected, reading it adds one more stop to those from init.
            manager.getVersionType();
            EXPECT_EQ(recorder.stops.size(), c.stops + 1) << "no version selected";
        }
    }
    fs::remove(writable + "xml/configuration.xml");
    tabletest::StopRecorder recorder;
    CConfigManager missing;
    missing.init();
    EXPECT_EQ(recorder.stops.size(), 1u) << "a missing file stops the game";
    files->setSearchPaths(kept);
}

TEST(ShippedConfiguration, SelectsThisProductAndNoDeveloperOptions) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::vector<std::string> kept = files->getSearchPaths();
    // The resource folder is searched before its base folder, and the paths are global, so they
    // are restored at the end.
    files->setSearchPaths({std::string(ORVIK_RES_DIR) + "/", std::string(ORVIK_RES_DIR) + "/base/"});
    tabletest::StopRecorder recorder;
    CConfigManager manager;
    manager.init();
    EXPECT_EQ(manager.getVersionType(), VERSION_TYPE_PELVANE);
    EXPECT_EQ(manager.getImageResolutionAsString(), "1280x720");

    auto config = k8DataConfig::Create();
    ASSERT_TRUE(
        ConfigXml::ReadObjectFromText(config.get(), files->getStringFromFile("base/data_config.xml")));
    config->Setup();
    EXPECT_GE(config->TestAccount.Size(), 1);
    EXPECT_GE(config->TutorialTest.Size(), 1);
    // The element is present in the shipped file but yields no numbers, so the tutorial test is
    // off.
    EXPECT_TRUE(config->GetTutorialTestList().empty());
    EXPECT_EQ(config->ShowTutorialTouchArea, 0);
    EXPECT_TRUE(recorder.stops.empty());
    files->setSearchPaths(kept);
}

// The map key is the place of a property in its class, counted from 0. A property inserted in the
// middle moves the later ones up: one placed before TestAccount would make that 3 instead of 2.
TEST(ConfigClasses, KeepTheirPropertiesInDefinitionOrder) {
    EXPECT_EQ(k8DataConfig::GetPropertyOrderList(),
              (std::map<int, std::string>{{0, "CreateNewChecksum"},
                                          {1, "SkipToCheckChecksum"},
                                          {2, "TestAccount"},
                                          {3, "TutorialTest"},
                                          {4, "ShowTutorialTouchArea"}}));
    EXPECT_EQ(k8UserConfigShared::GetPropertyOrderList(), (std::map<int, std::string>{{0, "LangType"}}));
    EXPECT_EQ(k8UserConfigIndividual::GetPropertyOrderList(),
              (std::map<int, std::string>{{0, "IsAutoPlay"}}));
}
