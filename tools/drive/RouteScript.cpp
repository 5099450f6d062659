/*
 * Compiles a route in one pass. Each line's words are used up from the front, first by trigger,
 * which emits a wait, then by action, which checks the command against the pointers and keys held
 * so far and emits it. Later lines depend on earlier ones through that held state and the last
 * "at" place, so lines must be fed in file order. The first broken rule throws RouteError, which
 * compile turns into its error text, so no partial list of steps gets out.
 */
#include "drive/RouteScript.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <regex>
#include <set>

namespace drive {

namespace {

constexpr int kFramesPerSecond = 60;
constexpr double kDesignWidth = 1280;
constexpr double kDesignHeight = 720;
constexpr double kPi = 3.14159265358979323846;

struct RouteError {
    std::string why;
};

const std::regex& pointPattern() {
    static const std::regex pattern(R"(^(-?\d+(?:\.\d+)?),(-?\d+(?:\.\d+)?)$)");
    return pattern;
}

const std::regex& nodePattern() {
    static const std::regex pattern(R"(^[A-Za-z_][A-Za-z0-9_]*(?:/[A-Za-z_][A-Za-z0-9_]*)*$)");
    return pattern;
}

std::string fixed1(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

std::string general(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

double number(const std::string& word, const std::string& what) {
    char* end = nullptr;
    const double value = std::strtod(word.c_str(), &end);
    // strtod stops at the first character it can't use, so "1.5s" leaves end short of the word's
    // end. An empty word would pass that test, hence its own check, and isfinite turns away "inf"
    // and "nan".
    if (word.empty() || end != word.c_str() + word.size() || !std::isfinite(value)) {
        throw RouteError{what + " must be a number, not '" + word + "'"};
    }
    return value;
}

std::string take(std::vector<std::string>& words) {
    if (words.empty()) {
        return {};
    }
    std::string word = words.front();
    words.erase(words.begin());
    return word;
}

// A cell point "C,R" as map pixels with y up.
bool cellPoint(const std::string& word, int rows, engine::Vec2& pixel) {
    std::smatch match;
    if (!std::regex_match(word, match, pointPattern())) {
        return false;
    }
    const double column = std::stod(match[1].str());
    const double row = std::stod(match[2].str());
    // The half puts a whole-numbered point in the middle of its cell, and subtracting from rows
    // flips the count from the top. With 10 rows, "2,3" gives x = 2.5 * 64 = 160 and y = 6.5 * 64
    // = 416.
    pixel = engine::Vec2(float((column + 0.5) * RouteScript::kCell),
                         float((rows - row - 0.5) * RouteScript::kCell));
    return true;
}

// Reads one route file line by line, keeping what the limits need: the pointers held, their places,
// the spell keys held and the place the last "at" waited for.
class Compiler {
public:
    Compiler(const RouteStage& stage)
        : _stage(stage), _reaction(RouteScript::reactionFrames(stage.difficulty)),
          _pointers(RouteScript::pointers(stage.difficulty)), _origin(stage.start) {}

    void line(int number, const std::string& text) {
        std::vector<std::string> words;
        // The part from the first '#' on is dropped before splitting, but _text keeps the whole
        // line for messages.
        std::string body = text.substr(0, text.find('#'));
        Script::splitWords(body, words);
        if (words.empty()) {
            return;
        }
        _line = number;
        _text = text;
        // The order matters: trigger takes its words off the front and leaves action the rest. The
        // count goes up only after both, so trigger still sees 0 on the first step.
        trigger(words);
        action(words);
        ++_count;
    }

    std::vector<ScriptStep> finish(const std::string& name) {
        if (_count == 0) {
            throw RouteError{name + ": the route has no steps"};
        }
        return std::move(_steps);
    }

    int line() const { return _line; }

private:
    void emit(std::vector<std::string> words) {
        _steps.push_back(ScriptStep{_line, _text, std::move(words)});
    }

    void trigger(std::vector<std::string>& words) {
        const std::string kind = take(words);
        const std::string limit = fixed1(_stage.waitSeconds);
        if (kind == "after") {
            if (_count == 0) {
                throw RouteError{"the first step waits for start or a place, not a time"};
            }
            if (words.empty()) {
                throw RouteError{"'after' needs the seconds"};
            }
            const std::string word = take(words);
            const double seconds = number(word, "the seconds");
            // Rounded to the nearest frame, then held to the reaction time. On the easier
            // difficulties 0.15 s is 9 frames and passes, while 0.14 s is 8.4, rounds to 8 and is
            // refused.
            const long frames = std::lround(seconds * kFramesPerSecond);
            if (frames < _reaction) {
                throw RouteError{"after " + general(seconds) + " s is quicker than a hand that reacts in " +
                                 std::to_string(_reaction * 1000 / kFramesPerSecond) + " ms can act again"};
            }
            // This wait already covers the reaction time, so the return skips the reaction frames
            // that the other triggers add below. 0.5 s is 30 frames and gives "frames 29".
            emit({"frames", std::to_string(frames - 1)});
            return;
        }
        if (kind == "at") {
            engine::Vec2 place;
            if (words.empty() || !cellPoint(take(words), _stage.rows, place)) {
                throw RouteError{"'at' needs a cell point COLUMN,ROW"};
            }
            double distance = 0.5;
            // The distance is optional: a word of lower-case letters alone is left in place as the
            // action's name, as in "at 3,4 down 200 200". The default of half a cell becomes 32.0
            // pixels.
            static const std::regex word("^[a-z]+$");
            if (!words.empty() && !std::regex_match(words.front(), word)) {
                distance = number(take(words), "the distance");
            }
            _origin = place;
            emit({"wait-near", fixed1(place.x), fixed1(place.y), fixed1(distance * RouteScript::kCell),
                  limit});
        } else if (kind == "on" || kind == "sees") {
            if (words.empty() || !std::regex_match(words.front(), nodePattern())) {
                throw RouteError{"'" + kind + "' needs the name of a node on the screen"};
            }
            emit({kind == "on" ? "wait" : "wait-shown", take(words), limit});
        } else if (kind != "start") {
            throw RouteError{
                "a step begins with start, after SECONDS, at COLUMN,ROW, on NODE or sees NODE, not '" + kind +
                "'"};
        }
        emit({"frames", std::to_string(_reaction - 1)});
    }

    // Takes the pointer number off the front when there is one word more than the action takes.
    int pointer(std::vector<std::string>& words, size_t takes) {
        int index = 0;
        // "down 1 600 300" has three words where down takes two, so the 1 is the pointer; "down
        // 600 300" means pointer 0. Callers check the word count afterwards, when the number is
        // gone.
        if (words.size() == takes + 1) {
            static const std::regex digits("^\\d+$");
            if (!std::regex_match(words.front(), digits)) {
                throw RouteError{"a pointer is a number from 0, not '" + words.front() + "'"};
            }
            index = std::atoi(take(words).c_str());
        }
        if (index >= _pointers) {
            throw RouteError{"pointer " + std::to_string(index) + ": this difficulty allows " +
                             std::to_string(_pointers) + " pointer(s), 0 to " +
                             std::to_string(_pointers - 1)};
        }
        return index;
    }

    engine::Vec2 screenPoint(const std::vector<std::string>& words) {
        const double x = number(words[0], "a coordinate");
        const double y = number(words[1], "a coordinate");
        if (x < 0 || x > kDesignWidth || y < 0 || y > kDesignHeight) {
            throw RouteError{general(x) + " " + general(y) + " is off the screen"};
        }
        return engine::Vec2(float(x), float(y));
    }

    // Must run before _down[index] is read, since operator[] on a missing key would add an entry
    // and make the pointer count as down.
    void held(int index) {
        if (_down.count(index) == 0) {
            throw RouteError{"pointer " + std::to_string(index) + " is not down"};
        }
    }

    void action(std::vector<std::string>& words) {
        const std::string name = take(words);
        if (name == "down" || name == "move") {
            const int index = pointer(words, 2);
            if (words.size() != 2) {
                throw RouteError{name + " needs X Y"};
            }
            const engine::Vec2 at = screenPoint(words);
            if (name == "down") {
                if (_down.count(index) != 0) {
                    throw RouteError{"pointer " + std::to_string(index) + " is already down"};
                }
                if (int(_down.size()) >= _pointers) {
                    throw RouteError{"this difficulty allows " + std::to_string(_pointers) +
                                     " pointer(s) at once"};
                }
                // Keeps the point of the press. A later move leaves it alone, so steer measures
                // from here and not from where the finger is now.
                _down[index] = at;
            } else {
                held(index);
            }
            emit({name, std::to_string(index), general(at.x), general(at.y)});
        } else if (name == "steer") {
            // Tested before the pointer is taken off, as both forms can have two words: in "steer
            // to 5,3" the "to" would otherwise be read as a pointer number, while in "steer 1 ne"
            // the 1 is one.
            const bool toPlace = words.size() >= 2 && words[words.size() - 2] == "to";
            const int index = pointer(words, toPlace ? 2 : 1);
            double degrees = 0;
            engine::Vec2 target;
            if (words.size() == 2 && words[0] == "to" && cellPoint(words[1], _stage.rows, target)) {
                // The direction runs from the last "at" place to the target. From (160, 416) to
                // (288, 544) both differences are 128, which gives 45 degrees.
                degrees =
                    std::atan2(double(target.y) - _origin.y, double(target.x) - _origin.x) * 180.0 / kPi;
            } else if (words.size() == 1) {
                static const std::map<std::string, double> compass{{"e", 0},    {"ne", 45}, {"n", 90},
                                                                   {"nw", 135}, {"w", 180}, {"sw", 225},
                                                                   {"s", 270},  {"se", 315}};
                std::string word = words[0];
                std::transform(word.begin(), word.end(), word.begin(),
                               [](unsigned char c) { return std::tolower(c); });
                const auto found = compass.find(word);
                degrees = found != compass.end() ? found->second : number(word, "the direction");
            } else {
                throw RouteError{"steer needs a direction (degrees or e, ne, n, ...) or 'to COLUMN,ROW'"};
            }
            held(index);
            const engine::Vec2 base = _down[index];
            const double angle = degrees * kPi / 180.0;
            // The finger lands a fixed reach from its press point, so repeated steers don't add
            // up. A press at (200, 200) steered ne moves to 284.9 on both axes. The clamp keeps it
            // on the screen: a press at x = 1200 steered e stops at 1280, not 1320.
            const double x =
                std::clamp(base.x + RouteScript::kSteerReach * std::cos(angle), 0.0, kDesignWidth);
            const double y =
                std::clamp(base.y + RouteScript::kSteerReach * std::sin(angle), 0.0, kDesignHeight);
            emit({"move", std::to_string(index), fixed1(x), fixed1(y)});
        } else if (name == "up") {
            const int index = pointer(words, 0);
            if (!words.empty()) {
                throw RouteError{"up takes at most a pointer"};
            }
            held(index);
            _down.erase(index);
            emit({"up", std::to_string(index)});
        } else if (name == "tap") {
            // A tap uses a finger of its own, so with one pointer allowed it is refused while
            // pointer 0 is down. It isn't stored in _down and needs no up.
            if (int(_down.size()) >= _pointers) {
                throw RouteError{"a tap needs a free finger: this difficulty allows " +
                                 std::to_string(_pointers) + " pointer(s) at once"};
            }
            if (words.size() == 1 && std::regex_match(words[0], nodePattern())) {
                emit({"tap", words[0]});
            } else if (words.size() == 2) {
                const engine::Vec2 at = screenPoint(words);
                emit({"tap", general(at.x), general(at.y)});
            } else {
                throw RouteError{"tap needs a node or X Y"};
            }
        } else if (name == "key" || name == "hold" || name == "release") {
            static const std::set<std::string> spellKeys{"S", "W", "E", "Q", "s", "w", "e", "q"};
            if (words.size() != 1 || spellKeys.count(words[0]) == 0) {
                throw RouteError{name + " takes one of the spell keys S, W, E, Q"};
            }
            // The erase runs only for release, since && stops at a false first test, and its count
            // of 0 shows that the key wasn't held. Keys are compared as written, upper or lower
            // case.
            if (name == "release" && _keys.erase(words[0]) == 0) {
                throw RouteError{"key " + words[0] + " is not held"};
            }
            if (name == "hold") {
                _keys.insert(words[0]);
            }
            emit({name == "key" ? "key" : name == "hold" ? "keydown" : "keyup", words[0]});
        } else {
            throw RouteError{"unknown action '" + name +
                             "' (down, move, steer, up, tap, key, hold, release)"};
        }
    }

    // Held by reference, so the stage must outlive the compiler.
    const RouteStage& _stage;
    const int _reaction;
    const int _pointers;
    engine::Vec2 _origin; // the place the last "at" waited for, the start before any
    std::map<int, engine::Vec2> _down;
    std::set<std::string> _keys;
    std::vector<ScriptStep> _steps;
    // Steps read so far, not commands made: one route line yields two or three entries in _steps.
    int _count = 0;
    int _line = 0;
    std::string _text;
};

} // namespace

int RouteScript::reactionFrames(int difficulty) {
    const int milliseconds = difficulty >= 2 ? 80 : 150;
    // Adding 999 rounds up, so a reaction is never shorter than its milliseconds: 80 ms is 4.8
    // frames and becomes 5, 150 ms is exactly 9.
    return (milliseconds * kFramesPerSecond + 999) / 1000;
}

int RouteScript::pointers(int difficulty) {
    return difficulty >= 2 ? 2 : 1;
}

std::optional<std::vector<ScriptStep>> RouteScript::compile(std::istream& in, const std::string& name,
                                                            const RouteStage& stage, std::string& error) {
    Compiler compiler(stage);
    std::string text;
    int number = 0;
    try {
        while (std::getline(in, text)) {
            ++number;
            if (!text.empty() && text.back() == '\r') {
                text.pop_back();
            }
            compiler.line(number, text);
        }
        return compiler.finish(name);
    } catch (const RouteError& failure) {
        // A reason that already starts with the route's name, as the one from finish does,
        // concerns the whole route and is kept as it is. Others get the name and the number of the
        // line just read.
        error = failure.why.rfind(name + ":", 0) == 0
                    ? failure.why
                    : name + ":" + std::to_string(number) + ": " + failure.why;
    }
    return std::nullopt;
}

} // namespace drive
