/*
 * Splits the games service's state in two, so that it needs no lock here: Core is used by jobs on
 * the worker, MainSide by calls and deliveries on the main thread. A call that needs the disk
 * checks the sign-in and its arguments first, then gives the worker a job holding Core and copies
 * of its inputs; the outcome returns through the dispatcher. start must come first, as signIn does
 * nothing before it. Saved games begin with openSnapshot, whose id readSnapshot and commitSnapshot
 * look up.
 */
#include "services/games/GamesService.h"

#include "services/auth/LocalIdentity.h"
#include "services/core/Deliver.h"
#include "services/games/GamesStore.h"

#include <algorithm>
#include <chrono>
#include <mutex>
#include <set>

namespace services {

namespace {

constexpr const char* kLocalPlayerName = "Player";

std::int64_t nowMillis() {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

} // namespace

// Worker side: the disk and the saved games that are open.
struct GamesService::Core {
    // The parameter hides the member of the same name: it is copied into the member, then moved
    // into the store. Members initialise in declaration order, so folder must stay above store.
    Core(std::string folder, std::string configuredId)
        : folder(folder), configuredId(std::move(configuredId)), store(std::move(folder)) {}

    std::string folder;
    std::string configuredId;
    GamesStore store;
    // Ids of openings not yet committed or deleted; an opening that is neither stays here as long
    // as Core lives.
    std::set<std::uint64_t> openSnapshots;
    std::uint64_t nextOpenId = 1;
};

// Main thread side.
struct GamesService::MainSide {
    bool started = false;
    bool signedIn = false;
    // True from the start of a sign-in until its result is delivered; a signIn call in between is
    // dropped by startSignIn.
    bool signingIn = false;
    GamesPlayer player;
    AuthCallback callback;
    LeaderboardPresenter* presenter = nullptr;

    void report(GamesAuthOperation operation, int status) {
        if (callback) {
            callback(operation, status);
        }
    }
};

GamesService::GamesService(Dispatcher& dispatcher, const Settings& settings, std::string folder)
    : dispatcher_(dispatcher), settings_(settings),
      core_(std::make_shared<Core>(std::move(folder), settings.localUserId())),
      mainSide_(std::make_shared<MainSide>()) {}

GamesService::~GamesService() {
    // Jobs and posted tasks share mainSide_ and can run after this object is gone; with both
    // cleared they report to nobody and find no presenter. The dispatcher is held by reference and
    // must outlive them.
    mainSide_->callback = nullptr;
    mainSide_->presenter = nullptr;
}

void GamesService::start() {
    if (mainSide_->started) {
        return;
    }
    mainSide_->started = true;
    startSignIn();
}

bool GamesService::isStarted() const {
    return mainSide_->started;
}

void GamesService::setAuthCallback(AuthCallback callback) {
    mainSide_->callback = std::move(callback);
}

bool GamesService::isAuthorized() const {
    return mainSide_->signedIn;
}

void GamesService::signIn() {
    if (mainSide_->started && !mainSide_->signedIn) {
        startSignIn();
    }
}

void GamesService::startSignIn() {
    if (mainSide_->signingIn) {
        return;
    }
    mainSide_->signingIn = true;
    // Taken on the main thread and copied into the job, so that the worker does not touch faults_.
    Fault fault = faults_.take("signin");
    worker_.run([core = core_, mainSide = mainSide_, dispatcher = &dispatcher_, fault] {
        auto id = fault.errorCode != 0 ? Outcome<std::string>::failure(fault.errorCode, fault.message)
                                       : LocalIdentity::loadOrCreate(core->folder, core->configuredId);
        int status = fault.errorCode != 0 ? fault.errorCode
                     : id.ok()            ? static_cast<int>(GamesAuthStatus::Valid)
                                          : static_cast<int>(GamesAuthStatus::NotAuthorized);
        // The worker only passes mainSide on; its fields change inside this task, on the main
        // thread. They are set before the report, so the callback already sees the new state and
        // can call signIn again after a failure.
        postAfterFrames(*dispatcher, fault.delayFrames, [mainSide, id, status] {
            mainSide->signingIn = false;
            mainSide->signedIn = status == static_cast<int>(GamesAuthStatus::Valid);
            if (mainSide->signedIn) {
                mainSide->player = GamesPlayer{*id.value, kLocalPlayerName};
            }
            mainSide->report(GamesAuthOperation::SignIn, status);
        });
    });
}

void GamesService::signOut() {
    if (!mainSide_->signedIn) {
        return;
    }
    // Takes effect at once, so calls made right after are refused, while the report waits for the
    // dispatcher.
    mainSide_->signedIn = false;
    dispatcher_.post([mainSide = mainSide_] {
        mainSide->report(GamesAuthOperation::SignOut, static_cast<int>(GamesAuthStatus::NotAuthorized));
    });
}

template <typename T> Future<T> GamesService::refuse(GamesError error, const std::string& message) {
    // A refusal carries no fault delay, but still arrives through the Future like other failures.
    return deliverLater<T>(dispatcher_, 0, Outcome<T>::failure(code(error), message));
}

bool GamesService::isConfigured(const std::string& leaderboardId) const {
    auto ids = settings_.leaderboardIdList();
    return std::find(ids.begin(), ids.end(), leaderboardId) != ids.end();
}

Future<GamesPlayer> GamesService::fetchSelf() {
    // Taken before the sign-in check, here and in submitScore, so a refused call takes the fault
    // too and ignores its code and delay.
    Fault fault = faults_.take("player");
    if (!mainSide_->signedIn) {
        return refuse<GamesPlayer>(GamesError::NotAuthorized, "not signed in");
    }
    Outcome<GamesPlayer> outcome = fault.errorCode != 0
                                       ? Outcome<GamesPlayer>::failure(fault.errorCode, fault.message)
                                       : Outcome<GamesPlayer>::success(mainSide_->player);
    return deliverLater<GamesPlayer>(dispatcher_, fault.delayFrames, std::move(outcome));
}

Future<Done> GamesService::submitScore(const std::string& leaderboardId, std::int64_t score) {
    Fault fault = faults_.take("score");
    if (!mainSide_->signedIn) {
        return refuse<Done>(GamesError::NotAuthorized, "not signed in");
    }
    if (!isConfigured(leaderboardId)) {
        return refuse<Done>(GamesError::UnknownLeaderboard, "unknown leaderboard " + leaderboardId);
    }
    // The player is copied now, so a sign-out before the job runs neither stops the score nor
    // changes whose it is.
    return runAndDeliver<Done>(
        worker_, dispatcher_, fault, [core = core_, leaderboardId, player = mainSide_->player, score] {
            return core->store.submitScore(leaderboardId, player.id, player.name, score);
        });
}

Future<std::vector<Leaderboard>> GamesService::fetchLeaderboards() {
    Fault fault = faults_.take("leaderboards");
    if (!mainSide_->signedIn) {
        return refuse<std::vector<Leaderboard>>(GamesError::NotAuthorized, "not signed in");
    }
    return runAndDeliver<std::vector<Leaderboard>>(
        worker_, dispatcher_, fault, [core = core_, ids = settings_.leaderboardIdList()] {
            std::vector<Leaderboard> boards;
            for (const auto& id : ids) {
                auto board = core->store.leaderboard(id);
                // One board that cannot be read fails the whole list; a board without scores
                // succeeds with no entries.
                if (!board.ok()) {
                    return Outcome<std::vector<Leaderboard>>::failure(board.error, board.message);
                }
                boards.push_back(std::move(*board.value));
            }
            return Outcome<std::vector<Leaderboard>>::success(std::move(boards));
        });
}

Future<Done> GamesService::showAllLeaderboards() {
    return show(settings_.leaderboardIdList());
}

Future<Done> GamesService::showLeaderboard(const std::string& leaderboardId) {
    // Checked before the sign-in, so an unknown id gives UnknownLeaderboard even when signed out,
    // where submitScore gives NotAuthorized.
    if (!isConfigured(leaderboardId)) {
        return refuse<Done>(GamesError::UnknownLeaderboard, "unknown leaderboard " + leaderboardId);
    }
    return show({leaderboardId});
}

Future<Done> GamesService::show(const std::vector<std::string>& ids) {
    Fault fault = faults_.take("show");
    if (!mainSide_->signedIn) {
        return refuse<Done>(GamesError::NotAuthorized, "not signed in");
    }
    // One promise spans two steps, reading the boards and showing them; the first failure ends it,
    // otherwise the closing of the screen does.
    Promise<Done> promise;
    auto boards = runAndDeliver<std::vector<Leaderboard>>(worker_, dispatcher_, fault, [core = core_, ids] {
        std::vector<Leaderboard> found;
        for (const auto& id : ids) {
            auto board = core->store.leaderboard(id);
            if (!board.ok()) {
                return Outcome<std::vector<Leaderboard>>::failure(board.error, board.message);
            }
            found.push_back(std::move(*board.value));
        }
        return Outcome<std::vector<Leaderboard>>::success(std::move(found));
    });
    boards.onComplete([promise, mainSide = mainSide_, dispatcher = &dispatcher_](const auto& result) mutable {
        // The presenter is looked up when the boards arrive, not when show was called, so one set
        // or cleared in between counts.
        if (!result.succeeded()) {
            promise.fail(result.error(), result.errorMessage());
        } else if (mainSide->presenter == nullptr) {
            promise.fail(code(GamesError::ScreenFailed), "no leaderboard screen");
        } else {
            // Copying a std::function copies its target, so the flag sits behind a shared_ptr that
            // all copies see. The first call of closed wins; a further one returns without
            // touching the promise.
            auto once = std::make_shared<bool>(false);
            mainSide->presenter->presentLeaderboards(
                *result.result(), [promise, dispatcher, once](bool shown) {
                    if (std::exchange(*once, true)) {
                        return;
                    }
                    // Completes the promise outside the screen's own closing code. closed may come
                    // long after show returned, and the dispatcher must still exist then.
                    dispatcher->post([promise, shown]() mutable {
                        if (shown) {
                            promise.resolve({});
                        } else {
                            promise.fail(code(GamesError::ScreenFailed),
                                         "the leaderboard screen could not be shown");
                        }
                    });
                });
        }
    });
    return promise.future();
}

void GamesService::setLeaderboardPresenter(LeaderboardPresenter* presenter) {
    mainSide_->presenter = presenter;
}

bool GamesService::isValidSnapshotName(const std::string& name) {
    // Plain ranges, because isalnum depends on the locale. The length counts bytes; "slot-1"
    // passes, while "slot 1" fails on its space.
    return !name.empty() && name.size() <= 100 && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
               c == '.' || c == '_' || c == '~';
    });
}

Future<SnapshotMetadata> GamesService::openSnapshot(const std::string& name) {
    Fault fault = faults_.take("open");
    if (!mainSide_->signedIn) {
        return refuse<SnapshotMetadata>(GamesError::NotAuthorized, "not signed in");
    }
    if (!isValidSnapshotName(name)) {
        return refuse<SnapshotMetadata>(GamesError::InvalidName, "invalid saved-game name");
    }
    return runAndDeliver<SnapshotMetadata>(worker_, dispatcher_, fault,
                                           [core = core_, player = mainSide_->player.id, name] {
                                               // A name with no row is described successfully too,
                                               // so it also gets an id. Opening one name twice
                                               // gives two ids, say 1 and 2; each allows one
                                               // commit, and the later commit replaces the earlier.
                                               auto metadata = core->store.describeSnapshot(player, name);
                                               if (metadata.ok()) {
                                                   metadata.value->openId = core->nextOpenId++;
                                                   core->openSnapshots.insert(metadata.value->openId);
                                               }
                                               return metadata;
                                           });
}

Future<std::vector<std::uint8_t>> GamesService::readSnapshot(const SnapshotMetadata& snapshot) {
    using Bytes = std::vector<std::uint8_t>;
    Fault fault = faults_.take("read");
    if (!mainSide_->signedIn) {
        return refuse<Bytes>(GamesError::NotAuthorized, "not signed in");
    }
    return runAndDeliver<Bytes>(
        worker_, dispatcher_, fault, [core = core_, player = mainSide_->player.id, snapshot] {
            // Reading leaves the id in the set, so an opened game can be read repeatedly until it
            // is committed or deleted.
            if (!snapshot.valid || core->openSnapshots.count(snapshot.openId) == 0) {
                return Outcome<Bytes>::failure(code(GamesError::NotOpen), "the saved game is not open");
            }
            return core->store.readSnapshot(player, snapshot.name);
        });
}

Future<Done> GamesService::commitSnapshot(const SnapshotMetadata& snapshot, const std::string& description,
                                          std::vector<std::uint8_t> data) {
    Fault fault = faults_.take("commit");
    if (!mainSide_->signedIn) {
        return refuse<Done>(GamesError::NotAuthorized, "not signed in");
    }
    return runAndDeliver<Done>(
        worker_, dispatcher_, fault,
        [core = core_, player = mainSide_->player.id, snapshot, description, data = std::move(data)] {
            // erase returns how many ids it removed, so one step tests the opening and uses it up:
            // a second commit with the same metadata gets 0 and fails with NotOpen. This precedes
            // the write, so after a failed write the game must be opened again.
            if (!snapshot.valid || core->openSnapshots.erase(snapshot.openId) == 0) {
                return Outcome<Done>::failure(code(GamesError::NotOpen), "the saved game is not open");
            }
            return core->store.writeSnapshot(player, snapshot.name, description, data, nowMillis());
        });
}

Future<Done> GamesService::deleteSnapshot(const SnapshotMetadata& snapshot) {
    Fault fault = faults_.take("delete");
    if (!mainSide_->signedIn) {
        return refuse<Done>(GamesError::NotAuthorized, "not signed in");
    }
    if (!snapshot.valid || !isValidSnapshotName(snapshot.name)) {
        return refuse<Done>(GamesError::InvalidName, "invalid saved-game name");
    }
    return runAndDeliver<Done>(worker_, dispatcher_, fault,
                               [core = core_, player = mainSide_->player.id, snapshot] {
                                   // The count is ignored, so metadata already used for a commit
                                   // can still delete. Another opening of the same name stays in
                                   // the set: it then reads as empty, and a commit through it
                                   // stores the game anew.
                                   core->openSnapshots.erase(snapshot.openId);
                                   return core->store.deleteSnapshot(player, snapshot.name);
                               });
}

} // namespace services
