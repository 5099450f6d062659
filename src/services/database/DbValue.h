#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace services {

// A value of the database tree: null, a 64-bit integer, a double, a bool, a text or a map of child
// names to values. Each keeps its type through storage: a bool comes back a bool and the text
// "1000000000" comes back text. An empty map is the same as null: a node without children does not
// exist. The type numbers are fixed.
class DbValue {
public:
    enum class Type {
        Null = 0,
        Integer = 1,
        Double = 2,
        Bool = 3,
        String = 4,
        Map = 7,
    };
    using Map = std::map<std::string, DbValue>;

    DbValue() = default;
    DbValue(std::int64_t value) : value_(value) {}
    DbValue(int value) : value_(static_cast<std::int64_t>(value)) {}
    DbValue(double value) : value_(value) {}
    DbValue(bool value) : value_(value) {}
    DbValue(std::string value) : value_(std::move(value)) {}
    DbValue(const char* value) : value_(std::string(value)) {}
    DbValue(Map value);

    Type type() const;
    bool isNull() const { return type() == Type::Null; }
    bool isMap() const { return type() == Type::Map; }

    // The value as the given type; a value of another type gives the type's zero.
    std::int64_t asInt() const;
    double asDouble() const;
    bool asBool() const;
    const std::string& asString() const;
    const Map& asMap() const;

    // The child of a map by name; null when absent or when this is no map.
    const DbValue& child(const std::string& name) const;

    bool operator==(const DbValue& other) const = default;

private:
    std::variant<std::monostate, std::int64_t, double, bool, std::string, Map> value_;
};

} // namespace services
