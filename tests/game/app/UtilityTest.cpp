/*
 * Covers the free helpers and UtilManager: number and text conversion, geometry, hashing, object
 * files, random engines and network probes. Most checks are plain input and output pairs, chosen
 * at the edges where a parser or formatter tends to slip. Calls that report an error are caught by
 * a StopRecorder, which collects them for counting. The two network tests use a local server and
 * run the probe on a worker thread while the main thread keeps the director's frames going, since
 * the answer is delivered there.
 */
#include "../data/TableTestUtil.h"

#include "app/UsefulFunction.h"
#include "app/UtilManager.h"
#include "data/DataItem.h"
#include "data/DataListBase.h"
#include "data/ListHelpers.h"
#include "data/RandomHelper.h"
#include "data/ResourceManager.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/support/LocalHttpServer.h"
#include "progress/CUserManager.h"
#include "services/settings/Settings.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <unistd.h>

namespace uf = __UsefulFunction;

namespace {

UtilManager& util() {
    return *CSingletonBase<UtilManager>::getInstance();
}

} // namespace

TEST(UsefulFunction, NumbersInsideTexts) {
    // Only the first run of digits counts, so "stage12_3" gives 12 and the 3 is ignored.
    EXPECT_EQ(uf::extractNumberFromString("stage12_3"), 12);
    // This single-number variant drops the minus sign, unlike the list variant tested further
    // down.
    EXPECT_EQ(uf::extractNumberFromString("-7x"), 7);
    EXPECT_EQ(uf::extractNumberFromString("none"), 0);
    // A number too large for int is held at the int maximum instead of wrapping.
    EXPECT_EQ(uf::extractNumberFromString("99999999999999999999"), 2147483647);

    struct Case {
        const char* text;
        std::vector<int> numbers;
        bool endsWithDigit;
    };
    // A minus directly before a digit is read as a sign even after another number, so "1-2" yields
    // 1 and -2. The flag is the return value: it is true when the text ends in a digit, not when
    // numbers were found.
    const Case cases[] = {
        {"a-3,4", {-3, 4}, true}, {"1,2x", {1, 2}, false}, {"", {}, false}, {"1-2", {1, -2}, true}};
    for (const Case& c : cases) {
        // The 42 already in the list must survive, because the function appends to its output.
        std::vector<int> out{42};
        EXPECT_EQ(util().ExtractNumbersFromString(c.text, out), c.endsWithDigit) << c.text;
        std::vector<int> expected{42};
        expected.insert(expected.end(), c.numbers.begin(), c.numbers.end());
        EXPECT_EQ(out, expected) << c.text;
    }
    std::vector<float> floats;
    EXPECT_TRUE(uf::extractFloatNumbersFromString("x1.5 y-0.25", floats));
    EXPECT_EQ(floats, (std::vector<float>{1.5f, -0.25f}));
    EXPECT_FLOAT_EQ(uf::extractFloatNumberFromString("speed 2.75!"), 2.75f);

    // Here the output is replaced instead: the 9 is gone afterwards, and each character becomes
    // one element, zeros included.
    std::vector<int> digits{9};
    uf::convertIntStringToIntArray("1041", digits);
    EXPECT_EQ(digits, (std::vector<int>{1, 0, 4, 1}));
}

TEST(UsefulFunction, ThousandsSeparators) {
    // 999 and 100000 have digit counts divisible by three, where a careless grouping would put a
    // comma in front. For -1234 the sign must not be counted as a digit.
    const std::pair<int, const char*> cases[] = {{1000, "1,000"}, {999, "999"},      {1234567, "1,234,567"},
                                                 {0, "0"},        {-1234, "-1,234"}, {100000, "100,000"}};
    for (const auto& [value, text] : cases) {
        std::string out;
        util().ConvertNumberToStringWithComma(value, out);
        EXPECT_EQ(out, text);
    }
    std::string out;
    util().ConvertNumberToStringWithComma(2500.4f, out);
    EXPECT_EQ(out, "2,500");
    // The text of the previous call is still in out, so this also shows that the result replaces
    // it.
    util().ConvertNumberToStringWithComma(12345678.0, out);
    EXPECT_EQ(out, "12,345,678");
}

TEST(UsefulFunction, PathsAndGeometry) {
    EXPECT_EQ(uf::getFileNameFromPath("a/b/c.png"), "c.png");
    EXPECT_EQ(uf::getFileNameFromPath("a\\b\\c.png"), "c.png");
    EXPECT_EQ(uf::getFileNameFromPath("c.png"), "c.png");

    EXPECT_FLOAT_EQ(uf::getRotationFromTwoPoints({0, 0}, {1, 0}), 0.0f);
    // Angles count clockwise as positive, so a point straight up from the origin lies at -90
    // degrees.
    EXPECT_FLOAT_EQ(uf::getRotationFromTwoPoints({0, 0}, {0, 1}), -90.0f);
    // The line is the x axis and the point lies below it at y = -4. The distance comes back
    // without a sign.
    EXPECT_FLOAT_EQ(uf::getDistanceFromLinetoPoint({0, 0}, {10, 0}, {3, -4}), 4.0f);

    // The distance is measured back from the second point towards the first: 10 - 4 = 6.
    const engine::Vec2 onX = uf::getPointOnLineByDistance({0, 0}, {10, 0}, 4);
    EXPECT_NEAR(onX.x, 6.0f, 1e-4f);
    EXPECT_NEAR(onX.y, 0.0f, 1e-4f);
    const engine::Vec2 onY = uf::getPointOnLineByDistance({0, 0}, {0, 10}, 4);
    EXPECT_NEAR(onY.x, 0.0f, 1e-4f);
    EXPECT_NEAR(onY.y, 6.0f, 1e-4f);
    // Two equal points give no direction, and dividing by their zero length would produce NaN. The
    // point itself is returned.
    const engine::Vec2 same = uf::getPointOnLineByDistance({2, 3}, {2, 3}, 4);
    EXPECT_EQ(same.x, 2.0f);
    EXPECT_EQ(same.y, 3.0f);
}

TEST(UsefulFunction, HashTakesBytesAsSigned) {
    // With a length of zero no byte is mixed in, and the starting value 77 comes back unchanged.
    EXPECT_EQ(uf::hashBytes("", 0, 77, 3, 5), 77u);
    // 0xFF enters as -1: h = (1 * 1) ^ (0xFFFFFFFF * 1).
    EXPECT_EQ(uf::hashBytes("\xff", 1, 1, 1, 1), 0xFFFFFFFEu);
    // A byte below 0x80 is the same signed or unsigned: h = (1 * 1) ^ (1 * 1) = 0.
    EXPECT_EQ(uf::hashBytes("\x01", 1, 1, 1, 1), 0u);
    // Swapping two characters must change the hash, which a plain sum of bytes would not achieve.
    EXPECT_NE(hashString("ab"), hashString("ba"));
    EXPECT_NE(hashString(""), hashString(" "));
}

TEST(UtilManager, TextsTimesAndColours) {
    EXPECT_TRUE(util().IsTextContained(std::string("anything"), std::string()));
    EXPECT_FALSE(util().IsTextContained(std::string("abc"), std::string("bd")));
    EXPECT_TRUE(util().IsTextContained(Util::String("OKCANCEL"), Util::String("OK")));
    // The last two bytes are one accented capital in UTF-8. Only ASCII letters are lowered, so
    // multi-byte characters pass through intact.
    std::string mixed = "AbC-\xc3\x89";
    EXPECT_EQ(util().MakeLowerA(mixed), "abc-\xc3\x89");
    EXPECT_TRUE(util().IsFloatEqual(0.1f, 0.1f));
    EXPECT_FALSE(util().IsFloatEqual(0.1f, 0.1001f));

    // 125 seconds are 2 * 60 + 5, and both parts are padded to two digits.
    EXPECT_EQ(util().TimeToString(125), "02:05");
    // The argument is in seconds despite the name. The last field holds hundredths, so the half
    // second shows as 50.
    EXPECT_EQ(util().MSecTimeToString(125.5), "02:05:50");

    // The leading '#' and the spaces between the pairs are skipped. Hex 80 is 128.
    const engine::Color3B orange = util().ConvertStringToColor3B("# FF 80 00");
    EXPECT_EQ(orange.r, 255);
    EXPECT_EQ(orange.g, 128);
    EXPECT_EQ(orange.b, 0);
    const engine::Color4B sky = util().ConvertStringToColor4B("7FD3F7");
    EXPECT_EQ(sky.r, 0x7F);
    EXPECT_EQ(sky.b, 0xF7);
}

TEST(UtilManager, PaidItemNumberings) {
    EXPECT_EQ(util().convertToPaidIngameItemType(20), PAID_INGAME_ITEM_SPELL_POINT);
    EXPECT_EQ(util().convertToPaidIngameItemType(21), PAID_INGAME_ITEM_EXTRA_TIME);
    // The two conversions are inverses for these items, so their tables have to be changed
    // together.
    EXPECT_EQ(util().convertToItemIndex(PAID_INGAME_ITEM_SPELL_POINT), 20);
    EXPECT_EQ(util().convertToItemIndex(PAID_INGAME_ITEM_EXTRA_TIME), 21);

    tabletest::StopRecorder recorder;
    // Neither 10 nor the enum value 2 has a counterpart, and each lookup reports one stop.
    util().convertToPaidIngameItemType(10);
    util().convertToItemIndex(static_cast<PaidIngameItemType>(2));
    EXPECT_EQ(recorder.stops.size(), 2u);
}

TEST(UtilManager, MessageBoxCutsLongTexts) {
    tabletest::StopRecorder recorder;
    // Longer than the message limit, so the second call shows that the text is cut rather than
    // written past the end.
    const std::string huge(200000, 'x');
    util().ShowMessageBox("%s [%d]", "data/a.xml", -5);
    util().ShowMessageBox("%s", huge.c_str());
    ASSERT_EQ(recorder.messages.size(), 2u);
    EXPECT_EQ(recorder.messages[0], "data/a.xml [-5]");
    // 102399 is 100 * 1024 - 1.
    EXPECT_EQ(recorder.messages[1].size(), 102399u);
}

TEST(UtilManager, ObjectFilesRoundTrip) {
    // The process id in the name keeps test processes running at the same time from overwriting
    // each other's file.
    const std::string path =
        (std::filesystem::temp_directory_path() / ("orvik_item_" + std::to_string(::getpid()) + ".xml"))
            .string();
    auto written = DataItem::Create();
    written->itemTypeRead = 30;
    written->itemIcon = "sprite/item_icon/chapter_key.png";
    written->isStackable = true;
    ASSERT_TRUE(util().WriteXmlToFile(path, written));
    // A fresh object is read into, so matching values can only have come from the file or the
    // defaults, not from the object written.
    auto read = DataItem::Create();
    ASSERT_TRUE(util().ReadXmlFromFile(path, read));
    EXPECT_EQ(read->itemTypeRead, 30);
    EXPECT_EQ(read->itemIcon, written->itemIcon);
    EXPECT_TRUE(read->isStackable);

    // The same path is reused, so the binary form has to replace the XML text completely.
    ASSERT_TRUE(util().WriteBinToFile(path, written));
    auto fromBin = DataItem::Create();
    ASSERT_TRUE(util().ReadBinFromFile(path, fromBin));
    EXPECT_EQ(fromBin->itemIcon, written->itemIcon);
    std::filesystem::remove(path);

    // A file that cannot be opened is reported through the return value, without a crash.
    EXPECT_FALSE(util().ReadXmlFromFile("/nonexistent/item.xml", read));
    EXPECT_FALSE(util().ReadBinFromFile("/nonexistent/item.bin", read));
}

TEST(ListHelpers, CommaSeparatedTexts) {
    Util::String numbers = "1,2,,3";
    // The empty piece between the two commas is skipped and does not become a 0.
    EXPECT_EQ(ArrayIntFromString(numbers), (std::vector<int>{1, 2, 3}));
    Util::String empty;
    EXPECT_TRUE(ArrayIntFromString(empty).empty());
    Util::String mixed = "4a,b";
    // A piece is read as far as its digits go: "4a" gives 4, and "b", which has none, gives 0.
    EXPECT_EQ(ArrayIntFromString(mixed), (std::vector<int>{4, 0}));

    std::vector<int> values{-1, 0, 7};
    EXPECT_EQ(StringFromArrayInt(values), "-1,0,7");
    std::vector<int> none;
    EXPECT_EQ(StringFromArrayInt(none), "");

    Util::String texts = "a, b ,c,  ,\td ";
    // Unlike the integer list, a blank piece is kept, so positions stay aligned and there are five
    // results. Spaces are trimmed at both ends, but the tab before d remains.
    const Util::Array<Util::String> pieces = ArrayStringFromString(texts);
    ASSERT_EQ(pieces.Size(), 5);
    EXPECT_EQ(pieces[0], "a");
    EXPECT_EQ(pieces[1], "b");
    EXPECT_EQ(pieces[2], "c");
    EXPECT_EQ(pieces[3], "");
    EXPECT_EQ(pieces[4], "\td");
}

TEST(RandomHelper, OneEngineForTheProcess) {
    // The addresses are compared because handing out copies would make callers repeat the same
    // sequence.
    EXPECT_EQ(&RandomHelper::getEngine(), &RandomHelper::getEngine());
    EXPECT_EQ(&RandomHelper::getEngine64(), &RandomHelper::getEngine64());
}

TEST(RandomHelper, ASeedRepeatsTheDraws) {
    auto draw = [] {
        RandomHelper::seed(7);
        // The order in which the two arguments are evaluated is unspecified. That does no harm,
        // because they draw from separate engines.
        return std::make_pair(RandomHelper::getEngine()(), RandomHelper::getEngine64()());
    };
    EXPECT_EQ(draw(), draw());
}

// The probe waits on a worker thread, as the network checks call it, while the main thread runs the
// frames that deliver the answer. Any answer counts, an error status too; no answer does not.
TEST(UsefulFunction, AddressProbeTellsAnAnswerFromNone) {
    enginetest::LocalHttpServer server;
    // The server is gone once the lambda returns, which leaves an address whose port has no
    // listener.
    const std::string closedPort = [] {
        enginetest::LocalHttpServer gone;
        return gone.url("/");
    }();
    struct Case {
        std::string url;
        bool reachable;
    };
    for (const Case& c :
         {Case{server.url("/missing"), true}, Case{closedPort, false}, Case{"ftp://127.0.0.1/", false}}) {
        // The async policy is required: a deferred task would never become ready in wait_for and
        // the loop below would not end. Capturing c by reference is fine because the result is
        // collected within the same pass.
        auto probe = std::async(std::launch::async, [&c] { return uf::isAddressReachable(c.url); });
        // Waiting on the future without running frames would deadlock, as the probe needs the main
        // loop to receive its answer.
        while (probe.wait_for(std::chrono::milliseconds(2)) != std::future_status::ready) {
            engine::Director::getInstance()->mainLoop(1.0f / 60.0f);
        }
        EXPECT_EQ(probe.get(), c.reachable) << c.url;
    }
}

TEST(UsefulFunction, ConnectivityCheckAsksTheConfiguredPage) {
    enginetest::LocalHttpServer server;
    services::Settings settings;
    settings.apply("{\"connectivity_url\": \"" + server.url("/online") + "\"}", "test");
    // The manager is given a pointer to the local settings, and this has to happen before the
    // probe starts to read them.
    CUserManager::setServiceSettings(&settings);
    auto probe = std::async(std::launch::async, [] { return uf::isInternetConnected(); });
    while (probe.wait_for(std::chrono::milliseconds(2)) != std::future_status::ready) {
        engine::Director::getInstance()->mainLoop(1.0f / 60.0f);
    }
    // Cleared after the worker has finished and before the assertions. A failing ASSERT returns at
    // once and would otherwise leave a pointer to the destroyed settings.
    CUserManager::setServiceSettings(nullptr);
    EXPECT_TRUE(probe.get());
    // Exactly one request, to the path from the settings, shows that the check asked the
    // configured page and did not repeat itself.
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].path, "/online");
}
