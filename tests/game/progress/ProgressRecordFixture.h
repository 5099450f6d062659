#pragma once

#include "../TempFolder.h"
#include "app/CEnv.h"
#include "app/GameStop.h"
#include "data/DataDungeon.h"
#include "data/DataDungeonList.h"
#include "data/DataQuest.h"
#include "data/DataQuestList.h"
#include "data/ResourceManager.h"
#include "engine/files/FileUtils.h"
#include "framework/actiongame/NotifyCommonMessage.h"
#include "framework/core/CoreServer.h"
#include "framework/io/Console.h"
#include "framework/io/ConsoleHandler.h"
#include "progress/CUserManager.h"
#include "progress/ChapterManager.h"
#include "progress/FirebaseDbManager.h"
#include "progress/QuestManager.h"
#include "progress/UserInfoManager.h"
#include "services/auth/Auth.h"
#include "services/core/FrameQueue.h"
#include "services/database/Database.h"
#include "services/settings/Settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace progresstest {

using gametest::TempFolder;

// Keeps the error lines of the framework's console: the assertion records of progress.
class ErrorRecorder : public IO::ConsoleHandler {
public:
    void Error(const Util::String& text) override { errors.push_back(text.AsStdString()); }
    std::vector<std::string> errors;
};

// The player's record on a data folder of its own, as the game holds it: the local database and
// sign-in, the write queue wired to them, the record in the environment and the progress hub over
// the data tables. A restart is a new record and new services over the same folder. Stops of the game
// and assertion records are collected instead of ending the process.
class ProgressRecordFixture : public ::testing::Test {
protected:
    static constexpr const char* kUserId = "player_1";

    void SetUp() override {
        // The hub makes a queue of its own when it is first made; the fixture's replaces it below.
        hub();
        GameStop::SetHook([this](const std::string& reason) { stops.push_back(reason); });
        server = Core::CoreServer::Create();
        server->Open();
        errors = std::make_shared<ErrorRecorder>();
        server->GetConsole()->AttachHandler(errors);
        engine::FileUtils::getInstance()->setSearchPaths({ORVIK_RES_DIR});
        ResourceManager* tables = CSingletonBase<ResourceManager>::getInstance();
        tables->LoadScriptData(false);
        shippedDungeons = tables->m_DataDungeonList;
        shippedQuests = tables->m_DataQuestList;
        FirebaseDbManager::setSceneMessageSender([this](std::shared_ptr<Messaging::Message> message) {
            messages.push_back(
                std::static_pointer_cast<ActionGame::NotifyCommonMessage>(message)->m_Text.AsStdString());
        });
        startServices();
    }

    void TearDown() override {
        stopServices();
        ResourceManager* tables = CSingletonBase<ResourceManager>::getInstance();
        tables->m_DataDungeonList = shippedDungeons;
        tables->m_DataQuestList = shippedQuests;
        FirebaseDbManager::setSceneMessageSender({});
        server->Close();
        GameStop::SetHook({});
    }

    UserInfoManager* hub() { return CSingletonBase<UserInfoManager>::getInstance(); }
    ChapterManager& chapters() { return *hub()->getChapterManager(); }
    QuestManager& quests() { return *hub()->getQuestManager(); }
    CUserManager& user() { return *CEnv::getInstance()->getUserManager(); }
    UserDb& record() { return user().getUserDb(); }

    void startServices() {
        CEnv::getInstance()->gameVersionIsChanged();
        user().getCommonDb().userId = kUserId;
        database = std::make_unique<services::Database>(frames, folder.path());
        auth = std::make_unique<services::Auth>(frames, settings, folder.path());
        queue = std::make_shared<FirebaseDbManager>();
        queue->setServices(auth.get(), database.get());
        UserInfoManager::_firebaseDbManager = queue;
        user().init();
    }

    void stopServices() {
        if (queue) {
            queue->flush();
        }
        queue.reset();
        UserInfoManager::_firebaseDbManager.reset();
        auth.reset();
        database.reset();
        messages.clear();
    }

    // Signs in: the full query loads the record, and the hub rebuilds its state from it.
    void signIn() {
        queue->lazyInit();
        queue->queryEntireDataOfCurrentUser();
        ASSERT_TRUE(runUntil([this] { return !messages.empty(); }));
        ASSERT_EQ(messages.front(), "server_db_is_loaded");
        hub()->reset();
    }

    // The game quit and started again on the same folder.
    void restart() {
        stopServices();
        startServices();
        signIn();
    }

    // Runs frames until every queued write has reached the disk.
    void settle() {
        queue->flush();
        for (int i = 0; i < 4; ++i) {
            frame();
        }
    }

    void frame() {
        frames.runFrame();
        queue->update(1.0f / 60.0f);
    }

    template <typename Condition> bool runUntil(Condition condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            frame();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return condition();
    }

    // The player's node as the database holds it.
    services::DbValue stored() {
        settle();
        auto snapshot = database->get(std::string("/users/") + kUserId);
        EXPECT_TRUE(runUntil([&] { return snapshot.isComplete(); }));
        return snapshot.result() != nullptr ? snapshot.result()->value : services::DbValue();
    }

    // A stage table of game mode 0 with the given chapters, each of four difficulties of ten stages.
    void useStageTable(int chapterCount) {
        auto table = DataDungeonList::Create();
        for (int chapter = 1; chapter <= chapterCount; ++chapter) {
            for (int difficulty = 0; difficulty < 4; ++difficulty) {
                for (int stage = 1; stage <= 10; ++stage) {
                    auto row = DataDungeon::Create();
                    row->mode = 0;
                    row->chapterNo = chapter;
                    row->stageDifficulty = difficulty;
                    row->stageNo = stage;
                    char key[16];
                    std::snprintf(key, sizeof key, "aa%02d%02d%02d%02d", chapter, difficulty, stage, 0);
                    row->stageKey.SetCharPtr(key);
                    table->dungeonList.Add(row->stageKey, row);
                }
            }
        }
        CSingletonBase<ResourceManager>::getInstance()->m_DataDungeonList = table;
    }

public:
    struct QuestStep {
        int key;
        int category;
        int completeType;
        int completeArg;
        int completeValue;
        int rewardType;
        int rewardAmount;
    };

protected:
    // A quest table of the given steps, numbered 0, 1, ... per key in the order given.
    void useQuestTable(const std::vector<QuestStep>& steps) {
        auto table = DataQuestList::Create();
        for (const QuestStep& step : steps) {
            if (!table->List.Contains(step.key)) {
                table->List.Add(step.key, Util::Map<int, std::shared_ptr<DataQuest>>());
            }
            auto& rows = table->List[step.key];
            auto row = DataQuest::Create();
            row->key = step.key;
            row->step = rows.Size();
            row->questCategory = step.category;
            row->questCompleteType = step.completeType;
            row->completeArg = step.completeArg;
            row->completeValue = step.completeValue;
            row->rewardType = step.rewardType;
            row->rewardAmount = step.rewardAmount;
            rows.Add(row->step, row);
        }
        CSingletonBase<ResourceManager>::getInstance()->m_DataQuestList = table;
    }

    int count(const std::vector<std::string>& lines, const std::string& piece) const {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(piece) != std::string::npos;
        }));
    }

    TempFolder folder;
    services::FrameQueue frames;
    services::Settings settings;
    std::unique_ptr<services::Database> database;
    std::unique_ptr<services::Auth> auth;
    std::shared_ptr<FirebaseDbManager> queue;
    std::shared_ptr<Core::CoreServer> server;
    std::shared_ptr<ErrorRecorder> errors;
    std::shared_ptr<DataDungeonList> shippedDungeons;
    std::shared_ptr<DataQuestList> shippedQuests;
    std::vector<std::string> stops;
    std::vector<std::string> messages;
};

} // namespace progresstest
