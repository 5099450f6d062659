#include "app/UtilManager.h"

#include "app/UsefulFunction.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <memory>
#include <new>

namespace {

constexpr size_t kMessageBoxBuffer = 102400;

UtilManager::MessageBoxHook& messageBoxHook() {
    static UtilManager::MessageBoxHook hook;
    return hook;
}

void platformMessageBox(const std::string& text, const std::string& title) {
    std::fprintf(stderr, "[%s] %s\n", title.c_str(), text.c_str());
}

} // namespace

void UtilManager::SetMessageBoxHook(MessageBoxHook hook) {
    messageBoxHook() = std::move(hook);
}

int UtilManager::ExtractNumberFromString(const std::string& text) {
    return __UsefulFunction::extractNumberFromString(text);
}

bool UtilManager::ExtractNumbersFromString(const std::string& text, std::vector<int>& out) {
    return __UsefulFunction::extractNumbersFromString(text, out);
}

void UtilManager::ConvertNumberToStringWithComma(int value, std::string& out) {
    __UsefulFunction::convertNumberToStringWithComma(value, out);
}

void UtilManager::ConvertNumberToStringWithComma(float value, std::string& out) {
    __UsefulFunction::convertNumberToStringWithComma(value, out);
}

void UtilManager::ConvertNumberToStringWithComma(double value, std::string& out) {
    __UsefulFunction::convertNumberToStringWithComma(value, out);
}

void UtilManager::ConvertNumberToStringWithComma(std::string& digits) {
    __UsefulFunction::convertNumberToStringWithComma(digits);
}

bool UtilManager::IsTextContained(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

std::string& UtilManager::MakeLowerA(std::string& text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

bool UtilManager::IsFloatEqual(float a, float b) {
    return std::fabs(a - b) < 1.1920929e-7f;
}

void UtilManager::ShowMessageBox(const char* format, ...) {
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[kMessageBoxBuffer]);
    if (!buffer) {
        ShowMessageBoxFormatted("");
        return;
    }
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer.get(), kMessageBoxBuffer, format, args);
    va_end(args);
    ShowMessageBoxFormatted(buffer.get());
}

void UtilManager::ShowMessageBoxFormatted(const char* text) {
    if (messageBoxHook()) {
        messageBoxHook()(text, "error");
        return;
    }
    platformMessageBox(text, "error");
}
