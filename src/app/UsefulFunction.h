#pragma once

#include "engine/base/Vec2.h"

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

// Small free functions shared by the whole game: the clock, numbers inside texts, thousands separators,
// file names and paths, the file hash of the stage-file check, and a probe of the network.
namespace __UsefulFunction {

// The device clock in whole seconds since 1970.
time_t getCurrentTime();
// Local time as "yyyy-mm-dd HH:MM:SS" (yearFirst) or "dd-mm-yyyy HH:MM:SS".
std::string getCurrentTimeString(bool yearFirst);
// Processor time used by the process, in milliseconds.
long getCurrentTimeInMillisec();

// The first run of decimal digits as a non-negative int (signs ignored); 0 when there is none.
int extractNumberFromString(const std::string& text);
// Appends every run of digits in text order, negated when a '-' directly precedes it. True when the
// text ends with a digit.
bool extractNumbersFromString(const std::string& text, std::vector<int>& out);
// The same for runs of digits and '.', read as decimal numbers.
float extractFloatNumberFromString(const std::string& text);
bool extractFloatNumbersFromString(const std::string& text, std::vector<float>& out);

void convertNumberToStringWithComma(int value, std::string& out);
void convertNumberToStringWithComma(float value, std::string& out);
void convertNumberToStringWithComma(double value, std::string& out);
// Inserts "," between groups of three digits, counting from the right: 1234567 becomes 1,234,567.
void convertNumberToStringWithComma(std::string& digits);

// One entry per character: its code minus that of '0'.
void convertIntStringToIntArray(const std::string& text, std::vector<int>& out);
// The part after the last '/', else after the last '\\', else the whole path.
std::string getFileNameFromPath(const std::string& path);
// The path when it is absolute and exists, else below the writable folder, else through the search
// paths; "" when none of these exists.
std::string getExistingAbsolutePath(const std::string& path);

// The engine's clockwise rotation, in degrees, that points from a to b.
float getRotationFromTwoPoints(engine::Vec2 a, engine::Vec2 b);
// The distance from p to the infinite line through a and b.
float getDistanceFromLinetoPoint(engine::Vec2 a, engine::Vec2 b, engine::Vec2 p);
// Of the two points on the line through a and b at distance d from b, the one nearer to a; a itself
// when the line does not reach that far.
engine::Vec2 getPointOnLineByDistance(engine::Vec2 a, engine::Vec2 b, float d);

// The 32-bit hash of bytes: h = seed, then for each byte (taken as signed) h = h * m1 ^ byte * m2.
uint32_t hashBytes(const void* bytes, size_t size, uint32_t seed, uint32_t m1, uint32_t m2);
// The stage-file hash of a file found through the search paths. False (and 0) when the file is
// missing; also when it cannot be read or is empty, which shows "FILE_READ_FAIL : full_path(%s)".
std::pair<bool, uint32_t> getFileHash(const std::string& path);
// The same scheme over a text, with constants of its own.
uint32_t hashString(const std::string& text);

// Whether the configured connectivity page (the services' "connectivity_url") answers. It waits for the
// answer, which the engine delivers on the main thread, so it is for worker threads only; it gives up (false)
// after a bounded wait.
bool isInternetConnected();
// The same probe of any address: true when a server answered at all, whatever its status.
bool isAddressReachable(const std::string& url);

// Echoes the start of a text copied to the clipboard into the master accounts' debug log; texts of
// 30 characters or fewer are not echoed.
void printDebugString_copyToClipboard(const std::string& text);

} // namespace __UsefulFunction
