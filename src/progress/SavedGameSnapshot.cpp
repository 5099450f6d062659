/*
 * Runs loading and saving as two chained asynchronous steps: open the named snapshot, then read or
 * commit it. Both load variants go through open and differ only in how a snapshot never written is
 * treated. Each callback first checks the caller's token, then reports an outcome to the bridge,
 * and only a success reaches the caller's function.
 */
#include "progress/SavedGameSnapshot.h"

#include "progress/CGPGBridge.h"
#include "progress/LayerBaseGpgService.h"
#include "services/games/GamesService.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace {

void report(GpgSavedGamesStatus status) {
    CSingletonBase<CGPGBridge>::getInstance()->setSavedGamesStatus(status);
}

} // namespace

void SavedGameSnapshot::load(services::GamesService& games, const std::string& name,
                             std::weak_ptr<bool> alive, Loaded onLoaded) {
    open(games, name, std::move(alive), false, std::move(onLoaded));
}

void SavedGameSnapshot::loadOrStart(services::GamesService& games, const std::string& name,
                                    std::weak_ptr<bool> alive, Loaded onLoaded) {
    open(games, name, std::move(alive), true, std::move(onLoaded));
}

void SavedGameSnapshot::open(services::GamesService& games, const std::string& name,
                             std::weak_ptr<bool> alive, bool neverWrittenIsNew, Loaded onLoaded) {
    // The callbacks keep this plain pointer, so the service must outlive the pending calls.
    services::GamesService* service = &games;
    games.openSnapshot(name).onComplete([service, alive, neverWrittenIsNew, onLoaded = std::move(onLoaded)](
                                            const services::Future<services::SnapshotMetadata>& opened) {
        // Checked again after the read, as the caller may go away during either step. A dropped
        // result reports nothing, so the bridge's status stays as it was.
        if (alive.expired()) {
            return;
        }
        const services::SnapshotMetadata* snapshot = opened.result();
        if (snapshot == nullptr || !snapshot->valid) {
            report(GPG_SAVED_GAMES_GAME_LOAD_FAIL);
            return;
        }
        // A modification time of 0 marks a snapshot that has never been written; load passes false
        // and so does not make this distinction.
        const bool isNew = neverWrittenIsNew && snapshot->modifiedMillis == 0;
        service->readSnapshot(*snapshot).onComplete(
            [alive, onLoaded, isNew](const services::Future<std::vector<std::uint8_t>>& read) {
                if (alive.expired()) {
                    return;
                }
                const std::vector<std::uint8_t>* bytes = read.result();
                // Bytes that are not a document are a failed load, not an empty game; the caller's
                // document stays as it was.
                const bool empty = bytes != nullptr && bytes->empty();
                // Only a new game with no bytes skips parsing and gives a null document. Zero
                // bytes in any other case fail to parse. The last argument turns exceptions off,
                // so bad text yields a discarded value, which is tested below. A failed read also
                // gives null here but is caught by its null pointer.
                nlohmann::json document = bytes != nullptr && !(isNew && empty)
                                              ? nlohmann::json::parse(vec_to_string(*bytes), nullptr, false)
                                              : nlohmann::json();
                if (bytes == nullptr || document.is_discarded()) {
                    report(GPG_SAVED_GAMES_GAME_LOAD_FAIL);
                    return;
                }
                report(GPG_SAVED_GAMES_GAME_LOAD_SUCCESS);
                if (onLoaded) {
                    onLoaded(std::move(document));
                }
            });
    });
}

void SavedGameSnapshot::commit(services::GamesService& games, const std::string& name,
                               const std::string& description, std::vector<std::uint8_t> bytes,
                               std::weak_ptr<bool> alive, Committed onCommitted) {
    services::GamesService* service = &games;
    // The description and bytes are held by the callback, because the opening may complete after
    // commit has returned.
    games.openSnapshot(name).onComplete(
        [service, alive, description, bytes = std::move(bytes),
         onCommitted = std::move(onCommitted)](const services::Future<services::SnapshotMetadata>& opened) {
            if (alive.expired()) {
                return;
            }
            const services::SnapshotMetadata* snapshot = opened.result();
            if (snapshot == nullptr) {
                report(GPG_SAVED_GAMES_GAME_SAVE_FAIL);
                return;
            }
            service->commitSnapshot(*snapshot, description, bytes)
                .onComplete([alive, onCommitted](const services::Future<services::Done>& committed) {
                    if (alive.expired()) {
                        return;
                    }
                    // A commit that failed is a failed save; the stored game stays as it was.
                    if (!committed.succeeded()) {
                        report(GPG_SAVED_GAMES_GAME_SAVE_FAIL);
                        return;
                    }
                    report(GPG_SAVED_GAMES_GAME_SAVE_SUCCESS);
                    if (onCommitted) {
                        onCommitted();
                    }
                });
        });
}
