/*
 * Checks which addresses the device layer agrees to open, how it hands one to the system's opener,
 * and that clipboard, message box and screen setting work without a display. The opener test puts
 * its own xdg-open first on PATH and reads back what that script received.
 */
#include "engine/platform/Device.h"
#include "engine/support/TempDir.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>

using engine::Device;

// The scheme is matched whatever its case and something must follow it. Shell characters such as $
// and ; are accepted, while blanks and line breaks are refused.
TEST(DeviceTest, OnlyWebAddressesOpen) {
    struct Case {
        const char* url;
        bool openable;
    } cases[] = {
        {"https://example.test/community", true},
        {"HTTP://example.test", true},
        {"https://example.test/p?q=1&r=$(id);x|y", true},
        {"https://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"--help https://example.test", false},
        {"https://example.test/a b", false},
        {"https://example.test/\nline", false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Device::isOpenableURL(c.url), c.openable) << c.url;
    }
    EXPECT_FALSE(Device::openURL("file:///etc/passwd"));
}

TEST(DeviceTest, TheAddressReachesTheOpenerAsOneArgument) {
    enginetest::TempDir dir;
    const std::string record = dir.path() + "args.txt";
    // The script writes the argument count and the first argument to a .part file and then renames
    // it, so the record is complete as soon as it exists. The wait below relies on that.
    const std::string opener =
        dir.write("bin/xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > " + record + ".part\nmv " +
                                      record + ".part " + record + "\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    const std::string savedPath = std::getenv("PATH");
    ::setenv("PATH", (dir.path() + "bin:" + savedPath).c_str(), 1);
    // ${IFS} would expand to a blank in a shell, so the address holds no blank itself and passes
    // the check, yet a shell would run touch and create the file x.
    const std::string url = "https://example.test/p?q=1&r=$(touch${IFS}" + dir.path() + "x);'\"";
    EXPECT_TRUE(Device::openURL(url));
    ::setenv("PATH", savedPath.c_str(), 1);

    // The opener may still be running when openURL returns, so this waits up to 200 * 10 ms, two
    // seconds.
    for (int i = 0; i < 200 && !std::filesystem::exists(record); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::ifstream in(record);
    std::string count, argument;
    std::getline(in, count);
    std::getline(in, argument);
    EXPECT_EQ(count, "1");
    EXPECT_EQ(argument, url);
    EXPECT_FALSE(std::filesystem::exists(dir.path() + "x")) << "no shell ran the address";
}

TEST(DeviceTest, ClipboardAndMessageBoxWorkWithoutADisplay) {
    // The last bytes are outside ASCII, so the text must come back byte for byte.
    EXPECT_TRUE(Device::setClipboardText("user 123 \xed\x95\x9c"));
    EXPECT_EQ(Device::getClipboardText(), "user 123 \xed\x95\x9c");

    ::testing::internal::CaptureStderr();
    // With no display the message goes to stderr, where both title and text must appear.
    Device::messageBox("file hash fail: a.tmx", "error");
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("error"), std::string::npos);
    EXPECT_NE(log.find("file hash fail: a.tmx"), std::string::npos);

    Device::setKeepScreenOn(true);
    EXPECT_TRUE(Device::isKeepScreenOn());
}
