#pragma once

#include "services/auth/AuthUser.h"
#include "services/core/DataFolder.h"
#include "services/core/Dispatcher.h"
#include "services/core/FaultInjector.h"
#include "services/core/Future.h"
#include "services/core/Worker.h"

#include <memory>
#include <optional>
#include <string>

namespace services {

class Settings;

// Signs the player in. The local player of the device signs in in two steps, as with a platform
// account: signInLocalPlayer() gives a one-time credential, and signInWithCredential() turns it into
// the signed-in user, whose uid is the stable local id (see LocalIdentity). E-mail accounts are kept
// on the device with password hashes. Every result is a Future completed on the main thread on a
// later frame; error codes are those of AuthError. Passwords are never logged or stored.
//
// Fault injection, by operation name: "player" (the first step), "credential", "create".
class Auth {
public:
    // Takes the local user id setting; the dispatcher must outlive the object.
    Auth(Dispatcher& dispatcher, const Settings& settings, std::string folder = dataFolder());
    ~Auth();
    Auth(const Auth&) = delete;
    Auth& operator=(const Auth&) = delete;

    // The device's player sign-in: a credential for the local player, or the reason it failed.
    Future<Credential> signInLocalPlayer();

    // Signs in with a credential from signInLocalPlayer() or emailCredential(); on success the user
    // becomes currentUser().
    Future<AuthUser> signInWithCredential(const Credential& credential);

    // Makes an account and signs it in. Fails with InvalidEmail, WeakPassword or EmailTaken.
    Future<AuthUser> createUserWithEmail(const std::string& email, const std::string& password);

    static Credential emailCredential(const std::string& email, const std::string& password);

    // The signed-in user, or null. Nobody is signed in when the program starts.
    const AuthUser* currentUser() const;
    void signOut();

    FaultInjector& faults() { return faults_; }
    // Blocks until the disk work given so far is done. For shutdown and tests.
    void waitUntilIdle() { worker_.waitIdle(); }

private:
    struct Core;
    struct MainSide;

    Future<AuthUser> finishSignIn(const std::string& operation, std::function<Outcome<AuthUser>(Core&)> work);

    Dispatcher& dispatcher_;
    std::shared_ptr<Core> core_;
    std::shared_ptr<MainSide> mainSide_;
    FaultInjector faults_;
    Worker worker_; // last: it finishes its jobs before the rest goes
};

} // namespace services
