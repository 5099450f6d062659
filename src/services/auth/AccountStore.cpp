/*
 * Creates and checks accounts in a SQLite table whose key is the normalised address. Both create()
 * and verify() go through ensureOpen(), which opens the file and starts libsodium before any
 * hashing. They report problems as an Outcome with an AuthError code instead of throwing. The hash
 * string carries its own salt and cost settings, so no other column is needed to check a password.
 */
#include "services/auth/AccountStore.h"

#include "services/auth/AuthError.h"
#include "services/core/RandomId.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <sodium.h>
#include <sqlite3.h>

namespace services {

namespace {

constexpr long long kApplicationId = 0x4f52564d;
// Compared with std::string::size(), so it counts bytes.
constexpr std::size_t kMinPasswordLength = 6;
constexpr std::size_t kUidLength = 28;

AuthUser emailUser(std::string uid, std::string email) {
    return AuthUser{std::move(uid), std::string(), std::move(email), false};
}

} // namespace

AccountStore::AccountStore(std::string folder) : folder_(std::move(folder)) {}

bool AccountStore::isValidEmail(const std::string& email) {
    auto at = email.find('@');
    // Refuses spaces, control characters and DEL but lets bytes from 0x80 up through, so UTF-8
    // addresses pass.
    bool printable = std::all_of(email.begin(), email.end(), [](char c) {
        auto byte = static_cast<unsigned char>(c);
        return byte > 0x20 && byte != 0x7f;
    });
    // Asks for exactly one '@' with something on both sides: "a@b" passes, while "@b", "a@" and
    // "a@b@c" do not. A dot in the domain is not required.
    return printable && email.size() <= 254 && at != std::string::npos && at > 0 && at + 1 < email.size() &&
           email.find('@', at + 1) == std::string::npos;
}

std::string AccountStore::normalise(const std::string& email) {
    std::string lower = email;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return lower;
}

int AccountStore::checkNewAccount(const std::string& email, const std::string& password) {
    if (!isValidEmail(email)) {
        return code(AuthError::InvalidEmail);
    }
    return password.size() < kMinPasswordLength ? code(AuthError::WeakPassword) : code(AuthError::None);
}

// A failure sticks: once failed_ is set, later calls return the same message without trying the
// file again for the life of this object. On success error is set to the empty string.
bool AccountStore::ensureOpen(std::string& error) {
    if (!failed_ && !connection_.isOpen()) {
        failed_ = !openFile();
    }
    error = failure_;
    return !failed_;
}

bool AccountStore::openFile() {
    std::error_code ignored;
    std::filesystem::create_directories(folder_, ignored);
    // sodium_init() returns 1 when the library is already running, so only a negative result is a
    // failure.
    if (sodium_init() < 0) {
        failure_ = "the password library cannot start";
        return false;
    }
    bool opened = connection_.openOwned(folder_ + "/accounts.db", kApplicationId,
                                        "CREATE TABLE account (email TEXT PRIMARY KEY NOT NULL, uid TEXT NOT "
                                        "NULL UNIQUE, hash TEXT NOT NULL)");
    failure_ = opened ? "" : connection_.error();
    return opened;
}

Outcome<AuthUser> AccountStore::create(const std::string& email, const std::string& password) {
    if (int problem = checkNewAccount(email, password); problem != 0) {
        return Outcome<AuthUser>::failure(problem, problem == code(AuthError::InvalidEmail)
                                                       ? "the address is not valid"
                                                       : "the password needs at least 6 characters");
    }
    std::string error;
    if (!ensureOpen(error)) {
        return Outcome<AuthUser>::failure(code(AuthError::StoreUnavailable), error);
    }
    char hash[crypto_pwhash_STRBYTES];
    // Draws a fresh salt for each call, so equal passwords give different hashes. It is slow and
    // takes much memory on purpose, which is why it belongs off the main thread.
    if (crypto_pwhash_str(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
        return Outcome<AuthUser>::failure(code(AuthError::StoreUnavailable), "out of memory while hashing");
    }
    std::string key = normalise(email);
    std::string uid = makeRandomId(kUidLength);
    auto insert = connection_.prepare("INSERT INTO account (email, uid, hash) VALUES (?1, ?2, ?3)");
    insert.bind(1, key).bind(2, uid).bind(3, std::string(hash));
    // The insert itself finds duplicates through the primary key, so no query is needed
    // beforehand.
    int rc = insert.step();
    // The low byte holds the primary result code. An extended code such as 1555 (primary key
    // constraint) gives 1555 & 0xff = 19, which is SQLITE_CONSTRAINT.
    if ((rc & 0xff) == SQLITE_CONSTRAINT) {
        return Outcome<AuthUser>::failure(code(AuthError::EmailTaken), "an account with that address exists");
    }
    if (rc != SQLITE_DONE) {
        return Outcome<AuthUser>::failure(code(AuthError::StoreUnavailable), connection_.lastError());
    }
    return Outcome<AuthUser>::success(emailUser(uid, key));
}

Outcome<AuthUser> AccountStore::verify(const std::string& email, const std::string& password) {
    std::string error;
    if (!ensureOpen(error)) {
        return Outcome<AuthUser>::failure(code(AuthError::StoreUnavailable), error);
    }
    std::string key = normalise(email);
    auto query = connection_.prepare("SELECT uid, hash FROM account WHERE email = ?1");
    query.bind(1, key);
    int rc = query.step();
    // Done on the first step means that no row matched; an address that could never be registered
    // ends here too.
    if (rc == SQLITE_DONE) {
        return Outcome<AuthUser>::failure(code(AuthError::UnknownUser), "no account with that address");
    }
    if (rc != SQLITE_ROW) {
        return Outcome<AuthUser>::failure(code(AuthError::StoreUnavailable), connection_.lastError());
    }
    std::string hash = query.columnText(1);
    // Reads salt and cost from the stored string, so hashes made with other limits can still be
    // checked.
    if (crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) != 0) {
        return Outcome<AuthUser>::failure(code(AuthError::WrongPassword), "the password is wrong");
    }
    return Outcome<AuthUser>::success(emailUser(query.columnText(0), key));
}

} // namespace services
