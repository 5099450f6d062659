/*
 * Writes database snapshots to the debug log as readable text. The database's callbacks arrive
 * through the private overrides in the header, which forward to the two public methods here. A
 * changed value goes on to logDataSnapshot, which picks a line format by value type and uses
 * convertVariantToString for the elements of a map. Both helpers are static and keep no state, so
 * a snapshot can be logged without a listener.
 */
#include "progress/FirebaseDbValueListener.h"

#include "progress/FirebaseDbManager.h"

#include <cinttypes>

FirebaseDbValueListener::~FirebaseDbValueListener() = default;

void FirebaseDbValueListener::OnValueChanged(const services::DbSnapshot& snapshot) {
    FirebaseDbManager::debugLog(DEBUG_LOG_NORMAL, "ValueListener::OnValueChanged");
    logDataSnapshot(snapshot);
}

void FirebaseDbValueListener::OnCancelled(int error, const std::string& message) {
    FirebaseDbManager::debugLog(DEBUG_LOG_NORMAL, "ERROR: SampleValueListener canceled: %d: %s", error,
                                message.c_str());
}

void FirebaseDbValueListener::logDataSnapshot(const services::DbSnapshot& snapshot) {
    using Type = services::DbValue::Type;
    const services::DbValue& value = snapshot.value;
    // Borrowed from the snapshot, so it is good only while the snapshot lives; debugLog has to be
    // done with it before this method returns.
    const char* key = snapshot.key.c_str();
    switch (value.type()) {
    case Type::Null:
        FirebaseDbManager::debugLog(DEBUG_LOG_NORMAL, "Query complete! key: `%s`, value: null", key);
        break;
    case Type::Integer:
        FirebaseDbManager::debugLog(DEBUG_LOG_NORMAL, "Query complete! key: \"%s\", value: %" PRId64, key,
                                    value.asInt());
        break;
    case Type::Double:
        FirebaseDbManager::debugLog(DEBUG_LOG_NORMAL, "Query complete! key: \"%s\", value: %f", key,
                                    value.asDouble());
        break;
    case Type::Bool:
        FirebaseDbManager::debugLog(DEBUG_LOG_NORMAL, "Query complete! key: \"%s\", value: %s", key,
                                    value.asBool() ? "true" : "false");
        break;
    case Type::String:
        FirebaseDbManager::debugLog(DEBUG_LOG_NORMAL, "Query complete! key: \"%s\", value: \"%s\"", key,
                                    value.asString().c_str());
        break;
    case Type::Map: {
        const auto& map = value.asMap();
        FirebaseDbManager::debugLog(DEBUG_LOG_NORMAL, "Query complete! key: \"%s\", value: map(size:%d)", key,
                                    static_cast<int>(map.size()));
        int index = 0;
        // Only one level is opened. A map with a = 5 and a nested map b logs size 2, then value(5)
        // for a and the "NOT basic type data..." text for b. An empty map logs just the size line.
        for (const auto& [name, child] : map) {
            FirebaseDbManager::debugLog(DEBUG_LOG_NORMAL, "%d: key(%s) value(%s)", index++, name.c_str(),
                                        convertVariantToString(child).c_str());
        }
        break;
    }
    default:
        FirebaseDbManager::debugLog(DEBUG_LOG_ERROR, "Query complete! but NOT implemented type : %d)",
                                    static_cast<int>(value.type()));
        break;
    }
}

// Doubles come out with six decimals, so 0.5 becomes "0.500000", matching the %f used for a single
// value. Text is returned without quotes, so the text "null" reads the same as a null value.
std::string FirebaseDbValueListener::convertVariantToString(const services::DbValue& value) {
    using Type = services::DbValue::Type;
    switch (value.type()) {
    case Type::Null:
        return "null";
    case Type::Integer:
        return std::to_string(value.asInt());
    case Type::Double:
        return std::to_string(value.asDouble());
    case Type::Bool:
        return value.asBool() ? "true" : "false";
    case Type::String:
        return value.asString();
    default:
        return "NOT basic type data...";
    }
}
