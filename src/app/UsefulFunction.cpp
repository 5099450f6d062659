/*
 * Gathers free helpers for time text, number parsing and formatting, file paths, plane geometry,
 * hashing and a connectivity probe. The parsers that collect numbers share one run scanner, the
 * comma formatters all end in the string overload, and both the file and the string hash go
 * through hashBytes with different constants. The helpers keep no state of their own between
 * calls; files, settings and network are reached through shared singletons and managers.
 */
#include "app/UsefulFunction.h"

#include "app/CSingletonBase.h"
#include "app/UtilManager.h"
#include "engine/files/FileUtils.h"
#include "engine/net/HttpClient.h"
#include "progress/CUserManager.h"
#include "services/settings/Settings.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <memory>

namespace __UsefulFunction {

namespace {

// The stage-file hash: its own seed and multipliers, apart from those of the table check.
constexpr uint32_t kFileHashSeed = 0x2545F491u;
constexpr uint32_t kFileHashM1 = 0x5BD1E995u;
constexpr uint32_t kFileHashM2 = 0x85EBCA6Bu;
// Strings have a set of their own, so a string hash cannot be compared with a file hash of the
// same bytes.
constexpr uint32_t kStringHashSeed = 0x3C6EF372u;
constexpr uint32_t kStringHashM1 = 0x27D4EB2Fu;
constexpr uint32_t kStringHashM2 = 0x165667B1u;

// A page that is always there and small; any answer from it proves a way out to the internet.
// Used until the services' settings are loaded.
constexpr const char* kProbeAddress = "https://example.com/";
constexpr long kProbeConnectSeconds = 5;
constexpr long kProbeSeconds = 10;
// Past the transfer's own limit, in case no frame runs to deliver the answer.
constexpr long kProbeWaitSeconds = kProbeSeconds + 5;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Digits accumulated without overflow: a run too long for an int reads as INT_MAX.
int digitsValue(const std::string& text, size_t begin, size_t end) {
    long long value = 0;
    for (size_t i = begin; i < end; ++i) {
        value = value * 10 + (text[i] - '0');
        // Tested after each digit, so value stays far below the long long limit: "99999999999"
        // stops early and gives 2147483647.
        if (value > INT_MAX) {
            return INT_MAX;
        }
    }
    return static_cast<int>(value);
}

// Calls onRun(begin, end, negative) for each longest stretch of accepted characters and returns
// whether the text ends inside one. For "a-12b3" with digits the calls are (2, 4, true) and (5, 6,
// false), and the result is true. Empty text gives no call and false.
template <typename IsRunChar, typename OnRun>
bool forEachRun(const std::string& text, IsRunChar isRunChar, OnRun onRun) {
    size_t i = 0;
    bool endsInRun = false;
    while (i < text.size()) {
        if (!isRunChar(text[i])) {
            ++i;
            continue;
        }
        const size_t begin = i;
        while (i < text.size() && isRunChar(text[i])) {
            ++i;
        }
        // A '-' directly before the run counts as a sign whatever precedes it, so "3-5" reads as 3
        // and -5.
        const bool negative = begin > 0 && text[begin - 1] == '-';
        endsInRun = i == text.size();
        onRun(begin, i, negative);
    }
    return endsInRun;
}

// Dots are accepted anywhere, so "1.2.3" is a single run, from which atof reads 1.2.
bool isFloatChar(char c) {
    return isDigit(c) || c == '.';
}

} // namespace

time_t getCurrentTime() {
    return std::time(nullptr);
}

std::string getCurrentTimeString(bool yearFirst) {
    const time_t now = std::time(nullptr);
    struct tm local {};
    localtime_r(&now, &local);
    char text[64];
    if (yearFirst) {
        // tm_year counts from 1900 and tm_mon from 0, hence the two corrections.
        std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", local.tm_year + 1900,
                      local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    } else {
        std::snprintf(text, sizeof text, "%02d-%02d-%04d %02d:%02d:%02d", local.tm_mday, local.tm_mon + 1,
                      local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec);
    }
    return text;
}

long getCurrentTimeInMillisec() {
    return static_cast<long>(std::clock() / 1000);
}

// Reads the first run of digits only and ignores a sign: "ab-12c34" gives 12. Text without digits
// gives 0, the same as a real zero.
int extractNumberFromString(const std::string& text) {
    for (size_t i = 0; i < text.size(); ++i) {
        if (isDigit(text[i])) {
            size_t end = i;
            while (end < text.size() && isDigit(text[end])) {
                ++end;
            }
            return digitsValue(text, i, end);
        }
    }
    return 0;
}

// Appends to out without clearing it. The result tells whether the text ends in a digit, not
// whether a number was found: "7x" adds 7 yet returns false.
bool extractNumbersFromString(const std::string& text, std::vector<int>& out) {
    return forEachRun(text, isDigit, [&](size_t begin, size_t end, bool negative) {
        const int value = digitsValue(text, begin, end);
        out.push_back(negative ? -value : value);
    });
}

float extractFloatNumberFromString(const std::string& text) {
    float result = 0.0f;
    bool found = false;
    forEachRun(text, isFloatChar, [&](size_t begin, size_t end, bool) {
        // The scanner cannot be stopped early, so the flag keeps later runs from replacing the
        // first. The sign is ignored here.
        if (!found) {
            result = static_cast<float>(std::atof(text.substr(begin, end - begin).c_str()));
            found = true;
        }
    });
    return result;
}

bool extractFloatNumbersFromString(const std::string& text, std::vector<float>& out) {
    return forEachRun(text, isFloatChar, [&](size_t begin, size_t end, bool negative) {
        const float value = static_cast<float>(std::atof(text.substr(begin, end - begin).c_str()));
        out.push_back(negative ? -value : value);
    });
}

void convertNumberToStringWithComma(int value, std::string& out) {
    out = std::to_string(value);
    convertNumberToStringWithComma(out);
}

void convertNumberToStringWithComma(float value, std::string& out) {
    char text[64];
    std::snprintf(text, sizeof text, "%.0f", static_cast<double>(value));
    out = text;
    convertNumberToStringWithComma(out);
}

void convertNumberToStringWithComma(double value, std::string& out) {
    // The largest double has 309 digits before the point, so a sign and the terminator fit as
    // well. The format rounds to a whole number: 1234.6 becomes "1235", then "1,235".
    char text[400];
    std::snprintf(text, sizeof text, "%.0lf", value);
    out = text;
    convertNumberToStringWithComma(out);
}

void convertNumberToStringWithComma(std::string& digits) {
    // A sign stays in front of the grouped digits.
    const size_t start = (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) ? 1 : 0;
    const size_t length = digits.size() - start;
    if (length <= 3) {
        return;
    }
    std::string grouped = digits.substr(0, start);
    // The first group takes one to three digits, never none, so no comma can lead. "1234567" has a
    // head of 1 and becomes "1,234,567"; "123456" has a head of 3.
    const size_t head = length % 3 == 0 ? 3 : length % 3;
    grouped += digits.substr(start, head);
    for (size_t i = start + head; i < digits.size(); i += 3) {
        grouped += ',';
        grouped += digits.substr(i, 3);
    }
    digits = grouped;
}

void convertIntStringToIntArray(const std::string& text, std::vector<int>& out) {
    out.clear();
    for (char c : text) {
        // Characters are not checked: "407" gives 4, 0, 7, but a '-' would give -3.
        out.push_back(c - '0');
    }
}

std::string getFileNameFromPath(const std::string& path) {
    size_t cut = path.find_last_of('/');
    if (cut == std::string::npos) {
        // Backslashes count only when the path has no forward slash. A path that ends in its
        // separator gives an empty name.
        cut = path.find_last_of('\\');
    }
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

std::string getExistingAbsolutePath(const std::string& path) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    if (engine::FileUtils::isAbsolutePath(path) && files->isFileExist(path)) {
        return path;
    }
    // An absolute path that does not exist also falls through to here. A file in the writable
    // folder wins over one found by the search in fullPathForFilename.
    std::string writable = files->getWritablePath() + path;
    if (files->isFileExist(writable)) {
        return writable;
    }
    return files->fullPathForFilename(path);
}

float getRotationFromTwoPoints(engine::Vec2 a, engine::Vec2 b) {
    // The y difference is reversed, so a larger y in b gives a negative angle: from (0, 0) to (0,
    // 1) is -90 degrees.
    return static_cast<float>(std::atan2(a.y - b.y, b.x - a.x) * 180.0 / 3.1415926535);
}

// Divides the cross product by the length of a-b, measuring to the endless line, not the segment.
// For (0, 0), (10, 0) and (3, 4) it is 40 / 10 = 4. The points a and b must differ, or the result
// is not a number.
float getDistanceFromLinetoPoint(engine::Vec2 a, engine::Vec2 b, engine::Vec2 p) {
    return std::fabs((p.x - a.x) * (b.y - a.y) - (p.y - a.y) * (b.x - a.x)) /
           std::hypot(b.x - a.x, b.y - a.y);
}

// Finds the point on the line at distance d from b, choosing the one of two candidates nearer to
// a. For a (0, 0), b (10, 0) and d 3 the candidates are x = 13 and x = 7, so (7, 0) is returned. A
// d longer than the segment lands beyond a.
engine::Vec2 getPointOnLineByDistance(engine::Vec2 a, engine::Vec2 b, float d) {
    // A steep line is solved with x and y exchanged, so that its slope stays finite.
    const bool exchanged = std::fabs(b.x - a.x) < 1.0f;
    const auto u = [exchanged](engine::Vec2 v) { return exchanged ? v.y : v.x; };
    const auto w = [exchanged](engine::Vec2 v) { return exchanged ? v.x : v.y; };
    const double m = (w(b) - w(a)) / static_cast<double>(u(b) - u(a));
    const double c = w(a) - m * u(a);
    const double bu = u(b);
    const double bw = w(b);
    // Putting w = m * u + c into the circle of radius d around b gives p * u² + q * u + r = 0.
    const double p = 1 + m * m;
    const double q = 2 * (m * (c - bw) - bu);
    const double r = bu * bu + (c - bw) * (c - bw) - static_cast<double>(d) * d;
    const double root = std::sqrt(q * q - 4 * p * r);
    // Equal points make the slope 0 / 0, which carries through to the root; a is then the answer.
    if (std::isnan(root)) {
        return a;
    }
    const auto point = [&](double free) {
        const auto dependent = static_cast<float>(m * free + c);
        const auto fixed = static_cast<float>(free);
        return exchanged ? engine::Vec2(dependent, fixed) : engine::Vec2(fixed, dependent);
    };
    const engine::Vec2 first = point((-q + root) / (2 * p));
    const engine::Vec2 second = point((-q - root) / (2 * p));
    const auto distance = [&a](engine::Vec2 v) {
        return (v.x - a.x) * (v.x - a.x) + (v.y - a.y) * (v.y - a.y);
    };
    return distance(first) < distance(second) ? first : second;
}

uint32_t hashBytes(const void* bytes, size_t size, uint32_t seed, uint32_t m1, uint32_t m2) {
    const auto* p = static_cast<const signed char*>(bytes);
    uint32_t h = seed;
    for (size_t i = 0; i < size; ++i) {
        // Bytes are sign-extended explicitly, so 0xFF enters as 0xFFFFFFFF whether or not the
        // platform's plain char is signed. Changing this would alter the hash of any data with
        // bytes above 0x7F.
        const uint32_t widened = static_cast<uint32_t>(static_cast<int32_t>(p[i]));
        h = (h * m1) ^ (widened * m2);
    }
    return h;
}

std::pair<bool, uint32_t> getFileHash(const std::string& path) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string fullPath = files->fullPathForFilename(path);
    if (fullPath.empty()) {
        return {false, 0};
    }
    const std::vector<uint8_t> bytes = files->getDataFromFile(fullPath).bytes();
    // An empty file counts as a read failure and shows a message, while an unresolved path fails
    // silently above. Callers must test the flag, since 0 could also be a genuine hash.
    if (bytes.empty()) {
        CSingletonBase<UtilManager>::getInstance()->ShowMessageBox("FILE_READ_FAIL : full_path(%s)",
                                                                   fullPath.c_str());
        return {false, 0};
    }
    return {true, hashBytes(bytes.data(), bytes.size(), kFileHashSeed, kFileHashM1, kFileHashM2)};
}

uint32_t hashString(const std::string& text) {
    return hashBytes(text.data(), text.size(), kStringHashSeed, kStringHashM1, kStringHashM2);
}

bool isInternetConnected() {
    const services::Settings* settings = CUserManager::getServiceSettings();
    return isAddressReachable(settings != nullptr ? settings->connectivityUrl() : std::string(kProbeAddress));
}

bool isAddressReachable(const std::string& url) {
    // The callback shares ownership of the promise, so it stays valid even if an answer comes
    // after this function has timed out and returned.
    auto answered = std::make_shared<std::promise<bool>>();
    std::future<bool> answer = answered->get_future();
    engine::HttpRequest request;
    request.url = url;
    request.connectTimeoutSeconds = kProbeConnectSeconds;
    request.timeoutSeconds = kProbeSeconds;
    engine::HttpClient* client = engine::HttpClient::getInstance();
    const engine::HttpClient::RequestId id =
        client->send(std::move(request), [answered](const engine::HttpResponse& response) {
            // Any response code counts as reached, even an error such as 404; only 0 means no
            // answer.
            answered->set_value(response.responseCode != 0);
        });
    // Blocks the calling thread until the callback has run, for at most 15 seconds.
    if (answer.wait_for(std::chrono::seconds(kProbeWaitSeconds)) != std::future_status::ready) {
        client->cancel(id);
        return false;
    }
    return answer.get();
}

} // namespace __UsefulFunction
