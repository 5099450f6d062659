#pragma once

#include "app/CSingletonBase.h"

#include <functional>
#include <string>
#include <vector>

// Stateless helpers of the whole game: numbers inside texts and thousands separators, text search,
// time texts, the conversion between the two numberings of the paid in-game items, and the native
// error message box.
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

    bool IsTextContained(const std::string& text, const std::string& part);
    std::string& MakeLowerA(std::string& text);
    bool IsFloatEqual(float a, float b);

    // printf-style into at most 102400 bytes, shown in the message box titled "error".
    void ShowMessageBox(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void ShowMessageBoxFormatted(const char* text);
    // Screenshots are not taken on this platform: deliberately empty.
    void SaveScreenshot() {}
};
