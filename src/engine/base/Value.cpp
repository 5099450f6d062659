/*
 * Stores a value as one variant alternative and converts between kinds on reading. Vectors and
 * maps sit behind unique_ptr, so copying goes through copyStorage(), which clones the whole tree
 * and leaves two copies with nothing in common. The number readers share asNumber(), except that
 * asInt() handles integers and strings itself. The kind is the variant's index, so the order of
 * the alternatives in Storage must match the numbers in Type.
 */
#include "engine/base/Value.h"

#include <cstdio>
#include <cstdlib>
#include <type_traits>

namespace engine {

namespace {

// Allocated once and never freed, so a reference handed out stays valid even while other static
// objects are destroyed at exit.
const ValueVector& emptyVector() {
    static const auto* empty = new ValueVector();
    return *empty;
}

const ValueMap& emptyMap() {
    static const auto* empty = new ValueMap();
    return *empty;
}

// The shortest decimal text that reads back as the same number of type T.
template <class T> std::string formatNumber(T v) {
    // 9 significant digits for a float and 17 for a double are enough to read back the same
    // number, so the last attempt needs no check. Shorter texts are tried first: 0.1f gives "0.1"
    // at precision 1, not "0.100000001". NaN equals nothing, so it runs through to the final
    // snprintf.
    constexpr int maxPrecision = std::is_same_v<T, float> ? 9 : 17;
    char buffer[32];
    for (int precision = 1; precision < maxPrecision; ++precision) {
        std::snprintf(buffer, sizeof(buffer), "%.*g", precision, static_cast<double>(v));
        if (static_cast<T>(std::strtod(buffer, nullptr)) == v) {
            return buffer;
        }
    }
    std::snprintf(buffer, sizeof(buffer), "%.*g", maxPrecision, static_cast<double>(v));
    return buffer;
}

} // namespace

Value::Value(ValueVector v) : _data(std::make_unique<ValueVector>(std::move(v))) {}

Value::Value(ValueMap v) : _data(std::make_unique<ValueMap>(std::move(v))) {}

Value::Value(const Value& other) : _data(copyStorage(other._data)) {}

Value& Value::operator=(const Value& other) {
    if (this != &other) {
        _data = copyStorage(other._data);
    }
    return *this;
}

Value::~Value() = default;

// A unique_ptr can't be copied, so containers are cloned here; copying their elements calls the
// Value copy constructor, which comes back here for each nested level.
Value::Storage Value::copyStorage(const Storage& other) {
    if (const auto* v = std::get_if<std::unique_ptr<ValueVector>>(&other)) {
        return std::make_unique<ValueVector>(**v);
    }
    if (const auto* m = std::get_if<std::unique_ptr<ValueMap>>(&other)) {
        return std::make_unique<ValueMap>(**m);
    }
    return std::visit(
        [](const auto& v) -> Storage {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::unique_ptr<ValueVector>> ||
                          std::is_same_v<T, std::unique_ptr<ValueMap>>) {
                // Not reached, as both containers returned above; the branch is there because the
                // visitor must compile for each alternative and a unique_ptr has no copy.
                return std::monostate{};
            } else {
                return v;
            }
        },
        other);
}

bool Value::operator==(const Value& other) const {
    // Kinds are not converted for comparison: the integer 1 and the double 1.0 are different
    // values, though both read as 1.
    if (getType() != other.getType()) {
        return false;
    }
    switch (getType()) {
    case Type::VECTOR:
        return asValueVector() == other.asValueVector();
    case Type::MAP:
        return asValueMap() == other.asValueMap();
    default:
        return std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, std::unique_ptr<ValueVector>> ||
                              std::is_same_v<T, std::unique_ptr<ValueMap>>) {
                    return false;
                } else {
                    // The kinds are already known to match, so this std::get can't throw.
                    return v == std::get<T>(other._data);
                }
            },
            _data);
    }
}

double Value::asNumber() const {
    switch (getType()) {
    case Type::INTEGER:
        return std::get<int>(_data);
    case Type::FLOAT:
        return std::get<float>(_data);
    case Type::DOUBLE:
        return std::get<double>(_data);
    case Type::BOOLEAN:
        return std::get<bool>(_data) ? 1.0 : 0.0;
    case Type::STRING:
        return std::strtod(std::get<std::string>(_data).c_str(), nullptr);
    default:
        return 0.0;
    }
}

int Value::asInt() const {
    if (getType() == Type::INTEGER) {
        return std::get<int>(_data);
    }
    if (getType() == Type::STRING) {
        // Parsed as a whole number rather than through asNumber(), so "12.7" gives 12 and "1e3"
        // gives 1, where asFloat() gives 1000. Text without leading digits gives 0.
        return static_cast<int>(std::strtol(std::get<std::string>(_data).c_str(), nullptr, 10));
    }
    return static_cast<int>(asNumber());
}

float Value::asFloat() const {
    return static_cast<float>(asNumber());
}

double Value::asDouble() const {
    return asNumber();
}

bool Value::asBool() const {
    if (getType() == Type::STRING) {
        const std::string& s = std::get<std::string>(_data);
        // A string is judged by its text, not its number: "abc" is true although asInt() gives 0
        // for it.
        return !(s.empty() || s == "0" || s == "false");
    }
    return asNumber() != 0.0;
}

std::string Value::asString() const {
    switch (getType()) {
    case Type::STRING:
        return std::get<std::string>(_data);
    case Type::INTEGER:
        return std::to_string(std::get<int>(_data));
    case Type::FLOAT:
        return formatNumber(std::get<float>(_data));
    case Type::DOUBLE:
        return formatNumber(std::get<double>(_data));
    case Type::BOOLEAN:
        return std::get<bool>(_data) ? "true" : "false";
    default:
        return {};
    }
}

const ValueVector& Value::asValueVector() const {
    const auto* v = std::get_if<std::unique_ptr<ValueVector>>(&_data);
    return v != nullptr ? **v : emptyVector();
}

const ValueMap& Value::asValueMap() const {
    const auto* m = std::get_if<std::unique_ptr<ValueMap>>(&_data);
    return m != nullptr ? **m : emptyMap();
}

// Overload resolution picks this version for a non-const Value even when the caller only reads,
// and a string or number held there is then lost. Read through a const reference to keep it.
ValueVector& Value::asValueVector() {
    if (getType() != Type::VECTOR) {
        _data = std::make_unique<ValueVector>();
    }
    return *std::get<std::unique_ptr<ValueVector>>(_data);
}

ValueMap& Value::asValueMap() {
    if (getType() != Type::MAP) {
        _data = std::make_unique<ValueMap>();
    }
    return *std::get<std::unique_ptr<ValueMap>>(_data);
}

std::string Value::getDescription() const {
    std::string out;
    switch (getType()) {
    case Type::NONE:
        out.append("null");
        break;
    case Type::STRING:
        out.append(1, '"').append(asString()).append(1, '"');
        break;
    case Type::VECTOR:
        out.append(1, '[');
        for (const Value& v : asValueVector()) {
            // Only the opening bracket is in the text before the first element, so a size above 1
            // means that a separator is due.
            out.append(out.size() > 1 ? ", " : "").append(v.getDescription());
        }
        out.append(1, ']');
        break;
    case Type::MAP:
        out.append(1, '{');
        // An unordered_map has no fixed order, so equal maps may list their entries differently.
        for (const auto& [key, v] : asValueMap()) {
            out.append(out.size() > 1 ? ", " : "")
                .append(1, '"')
                .append(key)
                .append("\": ")
                .append(v.getDescription());
        }
        out.append(1, '}');
        break;
    default:
        out = asString();
        break;
    }
    return out;
}

} // namespace engine
