#pragma once

#include "services/auth/AuthUser.h"
#include "services/core/Future.h"
#include "services/store/SqliteConnection.h"

#include <string>

namespace services {

// The e-mail accounts of this device in "accounts.db" in the data folder: address, user id and a
// salted, memory-hard hash of the password (never the password). Addresses are compared without
// regard to the case of ASCII letters. Runs on the auth worker thread only; opens on first use, and
// a file it cannot read is left untouched and makes every call fail.
class AccountStore {
public:
    explicit AccountStore(std::string folder);

    Outcome<AuthUser> create(const std::string& email, const std::string& password);
    Outcome<AuthUser> verify(const std::string& email, const std::string& password);

    // Checks made before any disk work; AuthError::None when the pair may be used to create an account.
    static int checkNewAccount(const std::string& email, const std::string& password);
    static bool isValidEmail(const std::string& email);
    static std::string normalise(const std::string& email);

private:
    bool ensureOpen(std::string& error);
    bool openFile();

    std::string folder_;
    SqliteConnection connection_;
    bool failed_ = false;
    std::string failure_;
};

} // namespace services
