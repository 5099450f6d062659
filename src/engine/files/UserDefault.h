#pragma once

#include <map>
#include <string>

namespace engine {

// UserDefault is the small key-value store for settings that outlive a run: booleans, integers, floats,
// doubles and texts by key. It lives in "UserDefault.xml" in the writable folder and every change is
// written through at once, replacing the file atomically, so a crash never leaves a half-written store.
// Reading a key that is missing, or stored under another type that does not convert, gives the default.
class UserDefault {
public:
    static UserDefault* getInstance();

    bool getBoolForKey(const std::string& key, bool defaultValue = false) const;
    int getIntegerForKey(const std::string& key, int defaultValue = 0) const;
    float getFloatForKey(const std::string& key, float defaultValue = 0.0f) const;
    double getDoubleForKey(const std::string& key, double defaultValue = 0.0) const;
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "") const;

    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);
    void setStringForKey(const std::string& key, const std::string& value);
    void deleteValueForKey(const std::string& key);
    bool hasKey(const std::string& key) const { return values_.count(key) != 0; }

    // Writes the store now; false when the file could not be replaced.
    bool flush();
    // Reads the store again from its file (for a store whose file was changed or moved).
    void reload();
    const std::string& getFilePath() const { return path_; }

private:
    enum class Type { Bool = 0, Int = 1, Float = 2, Double = 3, String = 4 };
    struct Entry {
        Type type = Type::String;
        std::string text;
    };

    UserDefault();
    void set(const std::string& key, Type type, std::string text);
    const Entry* find(const std::string& key) const;

    std::string path_;
    std::map<std::string, Entry> values_;
};

} // namespace engine
