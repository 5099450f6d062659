/*
 * Gathers the game's text, time, colour and item-number helpers behind one singleton, together
 * with the reading and writing of framework objects and the error box. The number and comma
 * methods only forward to __UsefulFunction, so their rules are changed there. The three date
 * methods share timeText, the four file methods share fileStream, and both colour methods share
 * one parser. The only state kept here is the message box hook, which is consulted each time a box
 * is shown.
 */
#include "app/UtilManager.h"

#include "app/GameStop.h"
#include "app/UsefulFunction.h"
#include "data/ResourceManager.h"
#include "engine/platform/Device.h"
#include "framework/core/Log.h"
#include "framework/io/BinaryReader.h"
#include "framework/io/BinaryWriter.h"
#include "framework/io/FileStream.h"
#include "framework/io/XmlReader.h"
#include "framework/io/XmlWriter.h"
#include "framework/property/PropertyUtil.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

namespace {

// The size includes the terminating zero, so at most 102399 bytes of a message are shown.
constexpr size_t kMessageBoxBuffer = 102400;

// The hook lives inside the function so that it is built on the first call, whichever code asks
// first. It is returned by reference because SetMessageBoxHook assigns through it.
UtilManager::MessageBoxHook& messageBoxHook() {
    static UtilManager::MessageBoxHook hook;
    return hook;
}

void platformMessageBox(const std::string& text, const std::string& title) {
    engine::Device::messageBox(text, title);
}

// Tokens are case-sensitive, which is what keeps "mm" (month) apart from "MM" (minutes). Sixteen
// bytes hold any 32-bit int in the formats passed here, sign and zero byte included.
void replaceAll(std::string& text, const std::string& token, int value, const char* format) {
    char number[16];
    std::snprintf(number, sizeof number, format, value);
    // The search goes on behind the inserted number, so replaced text is not scanned again. In
    // "dd/dd" with 7, the first "07" lands at 0, the search resumes at 2 and finds the second
    // token at 3.
    for (size_t at = text.find(token); at != std::string::npos;
         at = text.find(token, at + std::strlen(number))) {
        text.replace(at, token.size(), number);
    }
}

// Fills the UI-string template found under key. The inserted values are digits, so one replacement
// cannot create a token for a later one. Without withSeconds, an "SS" in the template stays as it
// is.
std::string timeText(time_t time, const char* key, bool withSeconds) {
    struct tm local {};
    // localtime_r fills the caller's own struct, whereas localtime would return one shared by all
    // threads.
    localtime_r(&time, &local);
    std::string text = ResourceManager::GetUiString(key);
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 2 become "2024" and "03".
    replaceAll(text, "yyyy", local.tm_year + 1900, "%04d");
    replaceAll(text, "mm", local.tm_mon + 1, "%02d");
    replaceAll(text, "dd", local.tm_mday, "%02d");
    replaceAll(text, "HH", local.tm_hour, "%02d");
    replaceAll(text, "MM", local.tm_min, "%02d");
    if (withSeconds) {
        replaceAll(text, "SS", local.tm_sec, "%02d");
    }
    return text;
}

// Only sets the file name and access mode. The file is opened later through the reader or writer
// that receives the stream, and the callers test the result there.
std::shared_ptr<IO::FileStream> fileStream(const std::string& path, IO::Stream::ENUM_ACCESS_MODE mode) {
    auto stream = IO::FileStream::Create();
    stream->SetFileName(path.c_str());
    stream->SetAccessMode(mode);
    return stream;
}

} // namespace

// An empty function brings the platform's message box back.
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

// Changes the text in place and returns the same reference. Only ASCII letters are touched,
// whatever the locale, so the bytes of multi-byte UTF-8 characters stay intact.
std::string& UtilManager::MakeLowerA(std::string& text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

// The Util::String overloads unwrap their arguments and end in the std::string version, so the
// matching rule exists once.
bool UtilManager::IsTextContained(const Util::String& text, const std::string& part) {
    return IsTextContained(text.AsStdString(), part);
}

bool UtilManager::IsTextContained(const std::string& text, const Util::String& part) {
    return IsTextContained(text, part.AsStdString());
}

bool UtilManager::IsTextContained(const Util::String& text, const Util::String& part) {
    return IsTextContained(text.AsStdString(), part.AsStdString());
}

// Minutes are not carried into hours: 3725 seconds give "62:05".
Util::String UtilManager::TimeToString(int seconds) {
    Util::String text;
    text.Format("%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

// The argument is in seconds, with the fraction supplying the hundredths. 83.25 gives 1 minute, 23
// seconds and 25 hundredths: "01:23:25". The casts cut off instead of rounding, so the last part
// cannot reach 100.
Util::String UtilManager::MSecTimeToString(double seconds) {
    const int minutes = static_cast<int>(seconds / 60);
    Util::String text;
    text.Format("%02d:%02d:%02d", minutes, static_cast<int>(seconds - minutes * 60),
                static_cast<int>((seconds - static_cast<int>(seconds)) * 100));
    return text;
}

engine::Color3B UtilManager::ConvertStringToColor3B(const std::string& text) {
    std::string digits;
    for (char c : text) {
        if (c != ' ') {
            // A leading '#' becomes a space, which strtol skips as white space; left in place it
            // would end the number at once and give black.
            digits += c == '#' ? ' ' : c;
        }
    }
    // "#FF8000" is read as 0xFF8000 and splits into 255, 128 and 0. Text without any hex digits
    // gives 0, which is black.
    const long v = std::strtol(digits.c_str(), nullptr, 16);
    return {static_cast<uint8_t>((v >> 16) & 0xFF), static_cast<uint8_t>((v >> 8) & 0xFF),
            static_cast<uint8_t>(v & 0xFF)};
}

engine::Color4B UtilManager::ConvertStringToColor4B(const std::string& text) {
    const engine::Color3B rgb = ConvertStringToColor3B(text);
    engine::Color4B colour;
    colour.r = rgb.r;
    colour.g = rgb.g;
    colour.b = rgb.b;
    return colour;
}

// The inverse of convertToItemIndex. A new paid item needs a case in both switches, otherwise one
// direction ends in GameStop.
PaidIngameItemType UtilManager::convertToPaidIngameItemType(ItemIndex index) {
    switch (index) {
    case 20:
        return PAID_INGAME_ITEM_SPELL_POINT;
    case 21:
        return PAID_INGAME_ITEM_EXTRA_TIME;
    default:
        GameStop::Stop("not a paid in-game item: " + std::to_string(index));
        return static_cast<PaidIngameItemType>(-1);
    }
}

ItemIndex UtilManager::convertToItemIndex(PaidIngameItemType type) {
    switch (type) {
    case PAID_INGAME_ITEM_SPELL_POINT:
        return 20;
    case PAID_INGAME_ITEM_EXTRA_TIME:
        return 21;
    default:
        GameStop::Stop("not a paid in-game item type: " + std::to_string(static_cast<int>(type)));
        return -1;
    }
}

std::string UtilManager::ConvertTimeToShortString(time_t time) {
    return timeText(time, "UI_DATE_TIME_FORMAT_SHORT", false);
}

std::string UtilManager::ConvertTimeToLongString(time_t time) {
    return timeText(time, "UI_DATE_TIME_FORMAT_LONG", false);
}

// The only one of the three date texts that fills in seconds; the short and long forms differ from
// each other just in their template.
std::string UtilManager::ConvertTimeToFullString(time_t time) {
    return timeText(time, "UI_DATE_TIME_FORMAT_FULL", true);
}

// True means that the file was opened; how well its content matched the object's properties is not
// reported.
bool UtilManager::ReadXmlFromFile(const std::string& path, const std::shared_ptr<Core::RefCount>& object) {
    auto reader = IO::XmlReader::Create();
    reader->SetStream(fileStream(path, IO::Stream::ReadAccess));
    if (!reader->Open()) {
        g_error("ResourceManager::%s : file open failed\n", path.c_str());
        return false;
    }
    Propoerty::PropertyUtil::ReadObjectFromXML(object.get(), reader);
    reader->Close();
    return true;
}

bool UtilManager::WriteXmlToFile(const std::string& path, const std::shared_ptr<Core::RefCount>& object) {
    auto writer = IO::XmlWriter::Create();
    writer->SetStream(fileStream(path, IO::Stream::WriteAccess));
    if (!writer->Open()) {
        g_error("ResourceManager::%s : file open failed\n", path.c_str());
        return false;
    }
    Propoerty::PropertyUtil::WriteObjectToXML(object.get(), writer);
    writer->Close();
    return true;
}

// The binary pair follows the same steps as the XML pair. Nothing here detects the format, so a
// file has to be read by the counterpart of the method that wrote it.
bool UtilManager::ReadBinFromFile(const std::string& path, const std::shared_ptr<Core::RefCount>& object) {
    auto reader = IO::BinaryReader::Create();
    reader->SetStream(fileStream(path, IO::Stream::ReadAccess));
    if (!reader->Open()) {
        g_error("UtilManager::ReadBinFromFile - %s file open failed\n", path.c_str());
        return false;
    }
    Propoerty::PropertyUtil::ReadObjectFromBin(object.get(), reader);
    reader->Close();
    return true;
}

bool UtilManager::WriteBinToFile(const std::string& path, const std::shared_ptr<Core::RefCount>& object) {
    auto writer = IO::BinaryWriter::Create();
    writer->SetStream(fileStream(path, IO::Stream::WriteAccess));
    if (!writer->Open()) {
        g_error("ResourceManager::%s : file open failed\n", path.c_str());
        return false;
    }
    Propoerty::PropertyUtil::WriteObjectToBin(object.get(), writer);
    writer->Close();
    return true;
}

// The tolerance is absolute: the gap between 1 and the next larger float. It absorbs rounding only
// for small values; when both are 1 or larger, only identical floats pass. A NaN equals nothing.
bool UtilManager::IsFloatEqual(float a, float b) {
    return std::fabs(a - b) < 1.1920929e-7f;
}

void UtilManager::ShowMessageBox(const char* format, ...) {
    // The buffer is too large to put on the stack lightly, so it comes from the heap. The nothrow
    // form returns null when memory is short, and the box then still appears, with an empty text.
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[kMessageBoxBuffer]);
    if (!buffer) {
        ShowMessageBoxFormatted("");
        return;
    }
    va_list args;
    va_start(args, format);
    // vsnprintf cuts a longer message at the buffer size and still ends it with a zero.
    std::vsnprintf(buffer.get(), kMessageBoxBuffer, format, args);
    va_end(args);
    // The finished text goes on as plain data, so a '%' that came in through an argument is not
    // formatted a second time.
    ShowMessageBoxFormatted(buffer.get());
}

// Shows the text through the hook or the platform, never both. The text must not be null, because
// either way a std::string is built from it.
void UtilManager::ShowMessageBoxFormatted(const char* text) {
    if (messageBoxHook()) {
        messageBoxHook()(text, "error");
        return;
    }
    platformMessageBox(text, "error");
}
