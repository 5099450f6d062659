#pragma once

#include <string>

namespace services {

// A signed-in user. uid is the id that keys the user's record in the database.
struct AuthUser {
    std::string uid;
    std::string displayName;
    std::string email; // empty for the local player
    bool localPlayer = false;
};

// Proof of identity handed to Auth::signInWithCredential: either the one-time token of a local
// player sign-in, or an e-mail address with its password. It is never written anywhere.
struct Credential {
    enum class Kind {
        LocalPlayer = 0,
        Email = 1,
    };
    Kind kind = Kind::LocalPlayer;
    std::string token;
    std::string email;
    std::string password;
};

} // namespace services
