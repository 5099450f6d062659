/*
 * Gives interface tests a running scene over the built resources and records what the game reports
 * meanwhile. SetUp installs a stop hook and a log sink that fill two lists, and TearDown removes
 * both and restores the search paths. A derived fixture calls UiTest::SetUp first and may then set
 * paths of its own.
 */
#pragma once

#include "app/GameStop.h"
#include "engine/EngineFixture.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/input/EventDispatcher.h"
#include "engine/layout/CsbLoader.h"

#include <string>
#include <vector>

namespace uitest {

// A running scene over the built resources; stops of the game and assertion lines are written down.
class UiTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Saved before the next line replaces them, for TearDown to restore.
        savedPaths = engine::FileUtils::getInstance()->getSearchPaths();
        engine::FileUtils::getInstance()->setSearchPaths(searchPaths());
        // Layouts cached under other search paths must not be handed out for the same file name;
        // TearDown purges again for the tests that follow.
        engine::CsbLoader::purgeCache();
        GameStop::SetHook([this](const std::string& reason) { stops.push_back(reason); });
        engine::setLogSink([this](std::string_view line) {
            if (line.find("assertion failed") != std::string_view::npos) {
                assertions.emplace_back(line);
            }
        });
        scene = runScene();
    }
    void TearDown() override {
        // The sink and the hook both capture this, so they have to go before the fixture is
        // destroyed.
        engine::setLogSink(nullptr);
        GameStop::SetHook(nullptr);
        engine::FileUtils::getInstance()->setSearchPaths(savedPaths);
        engine::CsbLoader::purgeCache();
        EngineTest::TearDown();
    }
    virtual std::vector<std::string> searchPaths() const { return {ORVIK_RES_DIR}; }

    static engine::EventDispatcher* dispatcher() { return director()->getEventDispatcher(); }
    static void tap(engine::Node* node) {
        // The middle of the node, converted to world space, is where the touch lands. A node has
        // to have its size and place by now, or the tap misses it.
        const engine::Vec2 at = node->convertToWorldSpace(
            engine::Vec2(node->getContentSize().width / 2, node->getContentSize().height / 2));
        dispatcher()->handleTouchesBegin({0}, {at});
        dispatcher()->handleTouchesEnd({0}, {at});
    }

    engine::Scene* scene = nullptr;
    std::vector<std::string> stops;
    std::vector<std::string> assertions;
    std::vector<std::string> savedPaths;
};

} // namespace uitest
