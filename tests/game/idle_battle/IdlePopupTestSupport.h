#pragma once

#include "IdleSceneTestSupport.h"
#include "engine/files/FileUtils.h"
#include "engine/text/Label.h"
#include "idle_battle/framework/CMessageBoxScene.h"
#include "idle_battle/model/CStringTable.h"
#include "progress/CGPGBridge.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace idletest {

// The hub's popups and panes over their shipped records and texts, opened over a recording parent
// that stands in for the hub.
class PopupOverParentTest : public IdleSceneTest {
protected:
    void SetUp() override {
        IdleSceneTest::SetUp();
        CEnv* env = CEnv::getInstance();
        env->setDesignSize(1280, 720);
        useShippedStringTable();
        CEnv::getInstance()->getGameStatus()->_popupResultCode = -1;
        parent = addScene("idle_test");
        parent->setTouchEnabled(true);
    }
    void TearDown() override {
        if (!changedRecords.empty()) {
            std::filesystem::remove_all(changedRecords);
        }
        CEnv::getInstance()->setStringTable(nullptr);
        CGPGBridge::getInstance()->setSavedGamesStatus(GPG_SAVED_GAMES_NORMAL);
        CGPGBridge::getInstance()->setLeaderBoardStatus(GPG_LEADER_BOARD_STATUS_NORMAL);
        IdleSceneTest::TearDown();
    }

    template <typename T> T* open(const std::string& name, bool keepParentTouch = false) {
        auto* popup = static_cast<T*>(CBasePopupScene::showPopupScene(
            parent, name, [] { return T::create(); }, -1, keepParentTouch));
        frames(4);
        return popup;
    }
    static void tapAt(const engine::Vec2& at) {
        touch(0, at);
        release(0, at);
        frames(1);
    }
    static void tap(CBaseScene* scene, const std::string& menu) {
        tapAt(scene->getMenu(menu)->getWorldPosition());
    }
    static std::string text(enTableType table, const std::string& key) {
        return CEnv::getInstance()->getStringTable()->getString(table, key);
    }
    // What the message box over popup says.
    static std::string boxText(CBaseScene* popup) {
        CMessageBoxScene* box = messageBoxOver(popup);
        return box != nullptr ? box->getLabel("text")->getString() : std::string("(no box)");
    }
    // The message box that the popup opened over itself, if any.
    static CMessageBoxScene* messageBoxOver(CBaseScene* popup) { return childOf<CMessageBoxScene>(popup); }
    template <typename T> static T* childOf(CBaseScene* popup) {
        for (engine::Node* child : popup->getChildren()) {
            if (auto* found = dynamic_cast<T*>(child)) {
                return found;
            }
        }
        return nullptr;
    }
    // Answers the message box over popup with the button of that name.
    void answer(CBaseScene* popup, const std::string& button) {
        CMessageBoxScene* box = messageBoxOver(popup);
        ASSERT_NE(box, nullptr);
        tap(box, button);
        frames(4);
    }

    // From now on the layout record of that name is the shipped one with from replaced by to (each
    // one must be there), found before the shipped records.
    void changeRecord(const std::string& record,
                      const std::vector<std::pair<std::string, std::string>>& edits) {
        std::ifstream in(std::string(ORVIK_RES_DIR) + "/idle_layout/" + record + ".txt");
        std::stringstream shipped;
        shipped << in.rdbuf();
        std::string changed = shipped.str();
        for (const auto& [from, to] : edits) {
            const size_t at = changed.find(from);
            ASSERT_NE(at, std::string::npos) << from;
            changed.replace(at, from.size(), to);
        }
        if (changedRecords.empty()) {
            changedRecords = std::filesystem::temp_directory_path() /
                             ("orvik_changed_records_" + std::to_string(::getpid()));
        }
        std::filesystem::create_directories(changedRecords / "idle_layout");
        std::ofstream(changedRecords / "idle_layout" / (record + ".txt")) << changed;
        std::vector<std::string> paths = searchPaths();
        paths.insert(paths.begin(), changedRecords.string());
        engine::FileUtils::getInstance()->setSearchPaths(paths);
    }

    RecordingScene* parent = nullptr;
    std::filesystem::path changedRecords;
};

} // namespace idletest
