#pragma once

namespace services {

// Error codes of the sign-in results. Any non-zero code is a failure; the numbers are fixed.
enum class AuthError : int {
    None = 0,
    InvalidEmail = 1,      // not an address of the form name@host
    WeakPassword = 2,      // fewer than 6 characters
    EmailTaken = 3,        // an account with that address exists
    UnknownUser = 4,       // no account with that address
    WrongPassword = 5,     // the address is known, the password is not its own
    InvalidCredential = 6, // a credential that was not issued here, or was used already
    StoreUnavailable = 7,  // the accounts or the local id could not be read or written
};

inline int code(AuthError error) {
    return static_cast<int>(error);
}

} // namespace services
