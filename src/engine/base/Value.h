#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace engine {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::unordered_map<std::string, Value>;

// Value is a generic value as property lists, layouts and maps carry it: null, a number, a bool, a
// string, or a vector or map of values. The as...() readers convert between the scalar kinds
// (a string "12" reads as 12, a number as its decimal text) and give an empty or zero result for
// kinds that do not convert, so a reader never fails on data it did not expect.
class Value {
public:
    enum class Type {
        NONE = 0,
        INTEGER = 1,
        FLOAT = 2,
        DOUBLE = 3,
        BOOLEAN = 4,
        STRING = 5,
        VECTOR = 6,
        MAP = 7
    };

    Value() = default;
    Value(int v) : _data(v) {}
    Value(float v) : _data(v) {}
    Value(double v) : _data(v) {}
    Value(bool v) : _data(v) {}
    Value(const char* v) : _data(std::string(v != nullptr ? v : "")) {}
    Value(std::string v) : _data(std::move(v)) {}
    Value(ValueVector v);
    Value(ValueMap v);
    Value(const Value& other);
    Value(Value&& other) noexcept = default;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept = default;
    ~Value();

    Type getType() const { return static_cast<Type>(_data.index()); }
    bool isNull() const { return getType() == Type::NONE; }
    bool operator==(const Value& other) const;

    int asInt() const;
    float asFloat() const;
    double asDouble() const;
    bool asBool() const;
    std::string asString() const;
    // An empty container for a value of another kind.
    const ValueVector& asValueVector() const;
    const ValueMap& asValueMap() const;
    // A value of another kind becomes an empty container first, so that it can be filled.
    ValueVector& asValueVector();
    ValueMap& asValueMap();

    std::string getDescription() const;

private:
    using Storage = std::variant<std::monostate, int, float, double, bool, std::string,
                                 std::unique_ptr<ValueVector>, std::unique_ptr<ValueMap>>;
    static Storage copyStorage(const Storage& other);
    double asNumber() const;

    Storage _data;
};

} // namespace engine
