// orvik-record-trial: the half of the kill trial that runs inside the process being killed, and the
// half that checks what it left. The store is the one the game keeps its record in.
//   orvik-record-trial write FOLDER   writes generation after generation, printing "done N" once the
//                                     store has taken generation N, until it is killed
//   orvik-record-trial check FOLDER   opens the store and prints the generation found, or fails when
//                                     the store does not open or holds a torn generation
#include "services/database/DatabaseStore.h"
#include "services/database/DbPath.h"
#include "services/database/DbValue.h"

#include <cstdint>
#include <cstdio>
#include <exception>
#include <string>

namespace {

using services::DbValue;

constexpr int kItems = 40;

const services::DbPath& trialPath() {
    static const services::DbPath path = *services::DbPath::parse("/trial");
    return path;
}

// One generation: its number and, beside it, many rows that must all carry the same number, so that a
// write that was cut half-way would show.
DbValue generation(std::int64_t number) {
    DbValue::Map items;
    for (int i = 0; i < kItems; ++i) {
        items["item" + std::to_string(i)] = DbValue(std::to_string(number) + std::string(64, 'x'));
    }
    return DbValue(DbValue::Map{{"number", DbValue(number)}, {"items", DbValue(std::move(items))}});
}

// Opens the store and reads the generation it holds; false, with why, when either fails.
bool openAndRead(services::DatabaseStore& store, DbValue& stored) {
    if (!store.open() || !store.read(trialPath(), stored)) {
        std::fprintf(stderr, "the store does not open or read: %s\n", store.errorMessage().c_str());
        return false;
    }
    return true;
}

int write(const std::string& folder) {
    services::DatabaseStore store(folder);
    DbValue stored;
    if (!openAndRead(store, stored)) {
        return 1;
    }
    for (std::int64_t number = stored.child("number").asInt() + 1;; ++number) {
        if (!store.write({{trialPath(), generation(number)}})) {
            std::fprintf(stderr, "write %lld failed: %s\n", static_cast<long long>(number),
                         store.errorMessage().c_str());
            return 1;
        }
        std::printf("done %lld\n", static_cast<long long>(number));
        std::fflush(stdout);
    }
}

int check(const std::string& folder) {
    services::DatabaseStore store(folder);
    DbValue stored;
    if (!openAndRead(store, stored)) {
        return 1;
    }
    const std::int64_t number = stored.child("number").asInt();
    const DbValue& items = stored.child("items");
    if (number > 0) {
        const DbValue expected = generation(number);
        if (!(items == expected.child("items"))) {
            std::fprintf(stderr, "generation %lld is torn\n", static_cast<long long>(number));
            return 1;
        }
    }
    std::printf("%lld\n", static_cast<long long>(number));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        const std::string mode = argc == 3 ? argv[1] : "";
        if (mode == "write") {
            return write(argv[2]);
        }
        if (mode == "check") {
            return check(argv[2]);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "orvik-record-trial: %s\n", error.what());
        return 1;
    }
    std::fprintf(stderr, "usage: orvik-record-trial write|check FOLDER\n");
    return 2;
}
