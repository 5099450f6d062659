/*
 * Runs sign-in work on a worker thread and hands the result back through the dispatcher. Core
 * belongs to the worker jobs and MainSide to the main thread, which is why neither has a lock.
 * Jobs hold both by shared pointer instead of using the Auth object. E-mail sign-in, local sign-in
 * and account creation meet in finishSignIn(), where the current user is set.
 */
#include "services/auth/Auth.h"

#include "services/auth/AccountStore.h"
#include "services/auth/AuthError.h"
#include "services/auth/LocalIdentity.h"
#include "services/core/RandomId.h"
#include "services/settings/Settings.h"

#include <set>
#include <sodium.h>

namespace services {

namespace {

constexpr const char* kLocalPlayerName = "Player";

// clear() alone would leave the characters in the buffer; sodium_memzero overwrites them in a way
// the compiler may not optimise away.
void wipe(std::string& secret) {
    if (!secret.empty()) {
        sodium_memzero(secret.data(), secret.size());
    }
    secret.clear();
}

} // namespace

// Worker side: the disk and the tokens handed out by the first sign-in step.
struct Auth::Core {
    // Members are initialised in the order they are declared: folder is copied from the parameter
    // first, and only then does accounts move it away. Declaring accounts before folder would
    // break this.
    Core(std::string folder, std::string configuredId)
        : folder(folder), configuredId(std::move(configuredId)), accounts(std::move(folder)) {}

    std::string folder;
    std::string configuredId;
    AccountStore accounts;
    std::set<std::string> tokens; // issued and not yet used
};

// Main thread side: who is signed in.
struct Auth::MainSide {
    std::optional<AuthUser> current;
};

// The configured id is copied here, so jobs on the worker never read the settings.
Auth::Auth(Dispatcher& dispatcher, const Settings& settings, std::string folder)
    : dispatcher_(dispatcher), core_(std::make_shared<Core>(std::move(folder), settings.localUserId())),
      mainSide_(std::make_shared<MainSide>()) {}

Auth::~Auth() = default;

Future<Credential> Auth::signInLocalPlayer() {
    Promise<Credential> promise;
    Fault fault = faults_.take("player");
    worker_.run([core = core_, dispatcher = &dispatcher_, fault, promise]() mutable {
        Outcome<Credential> outcome;
        if (fault.errorCode != 0) {
            outcome = Outcome<Credential>::failure(fault.errorCode, fault.message);
        } else if (auto id = LocalIdentity::loadOrCreate(core->folder, core->configuredId); !id.ok()) {
            outcome = Outcome<Credential>::failure(id.error, id.message);
        } else {
            Credential credential;
            credential.token = makeRandomId(32);
            core->tokens.insert(credential.token);
            outcome = Outcome<Credential>::success(std::move(credential));
        }
        postAfterFrames(*dispatcher, fault.delayFrames,
                        [promise, outcome]() mutable { settle(promise, std::move(outcome)); });
    });
    return promise.future();
}

Future<AuthUser> Auth::signInWithCredential(const Credential& credential) {
    return finishSignIn("credential", [credential = credential](Core& core) mutable {
        if (credential.kind == Credential::Kind::Email) {
            auto user = core.accounts.verify(credential.email, credential.password);
            wipe(credential.password);
            return user;
        }
        // erase() returns how many entries it removed, so one step both checks the token and uses
        // it up. A second sign-in with the same token gets 0 and fails.
        if (core.tokens.erase(credential.token) == 0) {
            return Outcome<AuthUser>::failure(code(AuthError::InvalidCredential),
                                              "the credential is not valid");
        }
        auto id = LocalIdentity::loadOrCreate(core.folder, core.configuredId);
        if (!id.ok()) {
            return Outcome<AuthUser>::failure(id.error, id.message);
        }
        return Outcome<AuthUser>::success(AuthUser{*id.value, kLocalPlayerName, std::string(), true});
    });
}

Future<AuthUser> Auth::createUserWithEmail(const std::string& email, const std::string& password) {
    // The lambda is mutable so that it can wipe its own copy of the password once the account
    // store is done with it.
    return finishSignIn("create", [email = email, password = password](Core& core) mutable {
        auto user = core.accounts.create(email, password);
        wipe(password);
        return user;
    });
}

Future<AuthUser> Auth::finishSignIn(const std::string& operation,
                                    std::function<Outcome<AuthUser>(Core&)> work) {
    Promise<AuthUser> promise;
    Fault fault = faults_.take(operation);
    worker_.run([core = core_, mainSide = mainSide_, dispatcher = &dispatcher_, fault, promise,
                 work = std::move(work)]() mutable {
        // An injected error takes the place of the work: no account is made and a token stays
        // unused.
        auto outcome =
            fault.errorCode != 0 ? Outcome<AuthUser>::failure(fault.errorCode, fault.message) : work(*core);
        work = nullptr; // drops the copy of a password as soon as it has been used
        postAfterFrames(*dispatcher, fault.delayFrames, [promise, mainSide, outcome]() mutable {
            if (outcome.ok()) {
                // Set before the promise is settled, so code that reacts to the future already
                // finds the user in currentUser(). A failed sign-in leaves the previous user in
                // place.
                mainSide->current = *outcome.value;
            }
            settle(promise, std::move(outcome));
        });
    });
    return promise.future();
}

Credential Auth::emailCredential(const std::string& email, const std::string& password) {
    Credential credential;
    credential.kind = Credential::Kind::Email;
    credential.email = email;
    credential.password = password;
    return credential;
}

// The pointer leads into MainSide and must not be kept past signOut(); a later sign-in may also
// change the user behind it.
const AuthUser* Auth::currentUser() const {
    return mainSide_->current ? &*mainSide_->current : nullptr;
}

void Auth::signOut() {
    mainSide_->current.reset();
}

} // namespace services
