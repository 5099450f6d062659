#include <gtest/gtest.h>

#include <string>

#include "framework/RecordingHandler.h"
#include "framework/core/AppHooks.h"
#include "framework/core/Log.h"

TEST(Log, WithoutAConsoleMessagesAreDropped) {
    ASSERT_EQ(IO::Console::Instance(), nullptr);
    testing::internal::CaptureStderr();
    g_error("lost %d", 1);
    g_printf("lost");
    g_dbgout("lost");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(Log, LevelsReachEveryHandlerNewestFirst) {
    ConsoleFixture console;
    auto second = std::make_shared<RecordingHandler>();
    console.server->GetConsole()->AttachHandler(second);
    testing::internal::CaptureStderr();
    g_error("x%d", 1);
    g_warning("w");
    g_printf("p");
    g_confirm("c");
    g_network("n");
    g_dbgout("d");
    std::string systemLog = testing::internal::GetCapturedStderr();

    const std::vector<std::string> expected = {"E:x1\n", "W:w", "P:p", "C:c", "N:n", "D:d", "D:\n"};
    EXPECT_EQ(console.handler->lines, expected);
    EXPECT_EQ(second->lines, expected);
    EXPECT_NE(systemLog.find("D/Orvik: *** ERROR ***  x1\n"), std::string::npos);
    EXPECT_NE(systemLog.find("D/Orvik: ### WARNING ###  w\n"), std::string::npos);
    EXPECT_NE(systemLog.find("D/Orvik: @@@ CONFIRM @@@  c\n"), std::string::npos);
    EXPECT_NE(systemLog.find("D/Orvik: === NETWORK ===  n\n"), std::string::npos);
    EXPECT_NE(systemLog.find("D/Orvik: p\n"), std::string::npos);
}

TEST(Log, LongMessagesAreCutTo4095Bytes) {
    ConsoleFixture console;
    testing::internal::CaptureStderr();
    g_error("%s", std::string(5000, 'a').c_str());
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(console.handler->lines.back(), "E:" + std::string(4095, 'a') + "\n");
}

TEST(Log, BarfBannersAreErrorsThatDoNotStop) {
    ConsoleFixture console;
    testing::internal::CaptureStderr();
    g_barf("a == b", "file.cpp", 12);
    g_barf2("a == b", "never", "file.cpp", 13);
    testing::internal::GetCapturedStderr();
    ASSERT_EQ(console.handler->lines.size(), 2u);
    EXPECT_EQ(console.handler->lines[0],
              "E:*** ASSERTION ***\nexpression: a == b\nfile: file.cpp\nline: 12\n\n");
    EXPECT_NE(console.handler->lines[1].find("programmer says: never\n"), std::string::npos);
    EXPECT_NE(console.handler->lines[1].find("line: 13\n"), std::string::npos);
}

TEST(Console, HandlersAreClosedOnceWhenRemoved) {
    ConsoleFixture console;
    IO::Console* c = console.server->GetConsole().get();
    c->RemoveHandler(console.handler);
    c->RemoveHandler(console.handler);
    EXPECT_EQ(console.handler->closes, 1);
    EXPECT_FALSE(console.handler->IsOpen());
    EXPECT_EQ(c->GetInput(), "");
    EXPECT_FALSE(c->HasInput());
    ASSERT_EQ(c->GetHandlers().Size(), 1);
    EXPECT_EQ(c->GetHandlers()[0]->GetRtti()->GetName(), "AndroidConsoleHandler");
}

TEST(Console, ClosingTheServerReleasesTheConsole) {
    auto handler = std::make_shared<RecordingHandler>();
    {
        ConsoleFixture console;
        console.server->GetConsole()->AttachHandler(handler);
    }
    EXPECT_EQ(IO::Console::Instance(), nullptr);
    EXPECT_EQ(handler->closes, 1);
}

namespace {

std::string g_ShownMessage;
std::string g_ShownTitle;

void RecordMessageBox(const char* message, const char* title) {
    g_ShownMessage = message;
    g_ShownTitle = title;
}

} // namespace

TEST(AppHooks, DefaultsAndInstalledHooks) {
    EXPECT_STREQ(Core::GetAppLangTag(), "en");
    Core::SetAppLangTagHook([] { return "kr"; });
    EXPECT_STREQ(Core::GetAppLangTag(), "kr");
    Core::SetAppLangTagHook(nullptr);
    EXPECT_STREQ(Core::GetAppLangTag(), "en");

    Core::SetMessageBoxHook(&RecordMessageBox);
    Core::ShowMessageBox("100% sure %s", "error");
    EXPECT_EQ(g_ShownMessage, "100% sure %s");
    EXPECT_EQ(g_ShownTitle, "error");
    Core::SetMessageBoxHook(nullptr);
}

TEST(AssertDeathTest, ReportsFileLineAndMessageThenEnds) {
    // The message comes from data files: format characters in it must reach the box unchanged.
    EXPECT_DEATH(_k8assert("file : items.xml\nmsg : bad %s %n row", "DataList.cpp", 76),
                 "DataList\\.cpp \\(line 76\\): file : items\\.xml\nmsg : bad %s %n row\n");
    EXPECT_DEATH(
        {
            Core::SetMessageBoxHook(&RecordMessageBox);
            Core::SetMessageBoxHook(
                [](const char* m, const char* t) { fprintf(stderr, "box<%s|%s>", t, m); });
            _k8assert("m %d", "f", 1);
        },
        "box<error\\|m %d>");
}
