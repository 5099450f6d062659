/*
 * Reads a typed value without throwing on a wrong type: each accessor falls back to a zero or an
 * empty value and converts nothing, so asInt() on 2.5 gives 0.
 */
#include "services/database/DbValue.h"

namespace services {

// An empty map leaves value_ as null, so the two compare equal.
DbValue::DbValue(Map value) {
    if (!value.empty()) {
        value_ = std::move(value);
    }
}

DbValue::Type DbValue::type() const {
    // Follows the order of the variant's alternatives, not the type numbers: Map has index 5 but
    // number 7.
    static constexpr Type types[] = {Type::Null, Type::Integer, Type::Double,
                                     Type::Bool, Type::String,  Type::Map};
    return types[value_.index()];
}

std::int64_t DbValue::asInt() const {
    const auto* value = std::get_if<std::int64_t>(&value_);
    return value ? *value : 0;
}

double DbValue::asDouble() const {
    const auto* value = std::get_if<double>(&value_);
    return value ? *value : 0.0;
}

bool DbValue::asBool() const {
    const auto* value = std::get_if<bool>(&value_);
    return value ? *value : false;
}

const std::string& DbValue::asString() const {
    static const std::string empty;
    const auto* value = std::get_if<std::string>(&value_);
    return value ? *value : empty;
}

const DbValue::Map& DbValue::asMap() const {
    static const Map empty;
    const auto* value = std::get_if<Map>(&value_);
    return value ? *value : empty;
}

const DbValue& DbValue::child(const std::string& name) const {
    // A shared null outlives the call, so child("a").child("b") works even when "a" is absent.
    static const DbValue null;
    const auto& map = asMap();
    auto it = map.find(name);
    return it == map.end() ? null : it->second;
}

} // namespace services
