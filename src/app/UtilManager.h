#pragma once

#include "app/CSingletonBase.h"
#include "engine/base/Color3B.h"
#include "engine/base/Color4B.h"
#include "framework/util/String.h"

#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Stateless helpers of the whole game: numbers inside texts and thousands separators, text search,
// time texts, the conversion between the two numberings of the paid in-game items, and the native
// error message box.
namespace Core {
class RefCount;
}

using ItemIndex = int;
// The paid in-game items bought before a stage, numbered apart from their item indexes.
enum PaidIngameItemType { PAID_INGAME_ITEM_SPELL_POINT = 0, PAID_INGAME_ITEM_EXTRA_TIME = 1 };

class UtilManager : public CSingletonBase<UtilManager> {
public:
    // Receives every message box the game shows; tests and tools replace the default, which hands the
    // text to the platform's message box.
    using MessageBoxHook = std::function<void(const std::string& text, const std::string& title)>;
    static void SetMessageBoxHook(MessageBoxHook hook);

    int ExtractNumberFromString(const std::string& text);
    bool ExtractNumbersFromString(const std::string& text, std::vector<int>& out);
    void ConvertNumberToStringWithComma(int value, std::string& out);
    void ConvertNumberToStringWithComma(float value, std::string& out);
    void ConvertNumberToStringWithComma(double value, std::string& out);
    void ConvertNumberToStringWithComma(std::string& digits);

    // True when part occurs in text; an empty part always does.
    bool IsTextContained(const std::string& text, const std::string& part);
    bool IsTextContained(const Util::String& text, const std::string& part);
    bool IsTextContained(const std::string& text, const Util::String& part);
    bool IsTextContained(const Util::String& text, const Util::String& part);
    std::string& MakeLowerA(std::string& text);
    bool IsFloatEqual(float a, float b);

    // "mm:ss".
    Util::String TimeToString(int seconds);
    // "mm:ss:hh" with hundredths.
    Util::String MSecTimeToString(double seconds);
    // "#RRGGBB" or "RRGGBB", spaces allowed; the alpha of the four-byte form keeps the colour's default.
    engine::Color3B ConvertStringToColor3B(const std::string& text);
    engine::Color4B ConvertStringToColor4B(const std::string& text);

    // 20 and 21 and their paid-item numbers 0 and 1; any other value stops the game (and gives -1).
    PaidIngameItemType convertToPaidIngameItemType(ItemIndex index);
    ItemIndex convertToItemIndex(PaidIngameItemType type);

    // Local time through the UI-string templates "UI_DATE_TIME_FORMAT_SHORT", "_LONG" and "_FULL":
    // yyyy, mm, dd, HH, MM (and SS in the full form) are replaced.
    std::string ConvertTimeToShortString(time_t time);
    std::string ConvertTimeToLongString(time_t time);
    std::string ConvertTimeToFullString(time_t time);

    // A framework object read from or written to a file; false, with an error line, when the file
    // cannot be opened.
    bool ReadXmlFromFile(const std::string& path, const std::shared_ptr<Core::RefCount>& object);
    bool WriteXmlToFile(const std::string& path, const std::shared_ptr<Core::RefCount>& object);
    bool ReadBinFromFile(const std::string& path, const std::shared_ptr<Core::RefCount>& object);
    bool WriteBinToFile(const std::string& path, const std::shared_ptr<Core::RefCount>& object);

    // printf-style into at most 102400 bytes, shown in the message box titled "error".
    void ShowMessageBox(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void ShowMessageBoxFormatted(const char* text);
    // Screenshots are not taken on this platform: deliberately empty.
    void SaveScreenshot() {}
};
