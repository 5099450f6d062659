#include "../ui/UiTestSupport.h"

#include "engine/audio/AudioEngine.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "engine/tilemap/TMXMapInfo.h"
#include "engine/video/VideoDecoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Every resource the game ships, loaded as the game loads it but without a window: each layout builds
// with every picture and embedded layout it names, each picture decodes, each map parses with its tile
// sets, each sound and each video opens. A name that no search path holds is a fault, as in play.
namespace {

namespace fs = std::filesystem;

// The resource names (relative to the resource folder) of the files with that extension.
std::vector<std::string> shipped(const std::string& extension) {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(ORVIK_RES_DIR)) {
        if (entry.is_regular_file() && entry.path().extension() == extension) {
            names.push_back(fs::relative(entry.path(), ORVIK_RES_DIR).generic_string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

class ShippedResources : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        const std::string root = ORVIK_RES_DIR;
        engine::FileUtils::getInstance()->setSearchPaths({root, root + "/engine", root + "/sprite"});
        engine::FileUtils::getInstance()->setMissingFileHandler(
            [this](const std::string& name) { missing.push_back(name); });
        engine::setLogSink([this](std::string_view line) {
            if (line.find("error") != std::string_view::npos ||
                line.find("not found") != std::string_view::npos ||
                line.find("no clip") != std::string_view::npos) {
                faults.emplace_back(line);
            }
        });
    }
    void TearDown() override {
        engine::FileUtils::getInstance()->setMissingFileHandler(nullptr);
        UiTest::TearDown();
    }
    // What went wrong while loading one resource; empty when nothing did.
    std::string faultsOf(const std::string& name) {
        std::string all;
        for (const std::string& file : missing) {
            all += name + ": missing " + file + "\n";
        }
        for (const std::string& line : faults) {
            all += name + ": " + line + "\n";
        }
        missing.clear();
        faults.clear();
        return all;
    }
    std::vector<std::string> missing;
    std::vector<std::string> faults;
};

TEST_F(ShippedResources, EveryLayoutBuildsWithItsPicturesAndClips) {
    const std::vector<std::string> layouts = shipped(".csb");
    ASSERT_GT(layouts.size(), 50u);
    for (const std::string& name : layouts) {
        engine::Node* node = engine::CsbLoader::createNode(name);
        EXPECT_NE(node, nullptr) << name << ": " << engine::CsbLoader::getLastError();
        // A layout without clips has no timeline; one with clips must name only what it holds.
        engine::CsbLoader::createTimeline(name);
        EXPECT_EQ(faultsOf(name), "");
    }
}

TEST_F(ShippedResources, EveryPictureDecodes) {
    const std::vector<std::string> pictures = shipped(".png");
    ASSERT_GT(pictures.size(), 100u);
    for (const std::string& name : pictures) {
        engine::Image image;
        EXPECT_TRUE(image.initWithImageFile(std::string(ORVIK_RES_DIR) + "/" + name)) << name;
        EXPECT_GT(image.getWidth(), 0) << name;
        EXPECT_GT(image.getHeight(), 0) << name;
    }
}

TEST_F(ShippedResources, EveryMapParsesWithItsTileSets) {
    const std::vector<std::string> maps = shipped(".tmx");
    ASSERT_FALSE(maps.empty());
    for (const std::string& name : maps) {
        const std::unique_ptr<engine::TMXMapInfo> map =
            engine::TMXMapInfo::create(engine::FileUtils::getInstance()->fullPathForFilename(name));
        ASSERT_NE(map, nullptr) << name;
        EXPECT_FALSE(map->getTilesets().empty()) << name;
        for (const engine::TMXTilesetInfo& tileset : map->getTilesets()) {
            EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(tileset.sourceImage))
                << name << ": tile set picture " << tileset.sourceImage;
        }
        EXPECT_EQ(faultsOf(name), "");
    }
}

TEST_F(ShippedResources, EverySoundAndVideoOpens) {
    const std::vector<std::string> sounds = shipped(".mp3");
    ASSERT_GT(sounds.size(), 20u);
    for (const std::string& name : sounds) {
        EXPECT_TRUE(engine::AudioEngine::preload(name)) << name;
        engine::AudioEngine::uncache(name);
        EXPECT_EQ(faultsOf(name), "");
    }
    const std::vector<std::string> videos = shipped(".mp4");
    ASSERT_FALSE(videos.empty());
    for (const std::string& name : videos) {
        engine::VideoDecoder video;
        ASSERT_TRUE(video.open(std::string(ORVIK_RES_DIR) + "/" + name)) << name << ": " << video.getError();
        EXPECT_GT(video.getDuration(), 0.0) << name;
        const engine::VideoFrame* frame = video.frameAt(0.0);
        ASSERT_NE(frame, nullptr) << name;
        EXPECT_EQ(frame->width, video.getWidth()) << name;
    }
}

} // namespace
