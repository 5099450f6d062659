/*
 * Checks sign-in against accounts and ids kept in a temporary folder. Signing in takes two steps:
 * a credential is obtained, for the local player or from an email and password, and is then handed
 * to signInWithCredential, whose result sets the current user; createUserWithEmail signs the new
 * user in directly. Results come through the frame queue, so wait pumps frames until a future
 * completes. Tests that build a second Auth on the same folder stand for a second run of the
 * program.
 */
#include "ServiceTestSupport.h"

#include "services/auth/Auth.h"
#include "services/auth/AuthError.h"
#include "services/settings/Settings.h"

namespace services {
namespace {

using testing::pump;
using testing::TempFolder;

class AuthTest : public ::testing::Test {
protected:
    // Hands back the same reference it was given. A caller that passes a temporary has to copy the
    // result, as auto does, or use it within the same expression.
    template <typename T> const Future<T>& wait(const Future<T>& future) {
        EXPECT_TRUE(pump(frames, future));
        return future;
    }

    // Goes through both steps and returns the uid, or an empty string if either step gave no
    // result. It uses EXPECT because the ASSERT macros return without a value and do not fit a
    // function that returns one.
    std::string signInLocal(Auth& auth) {
        auto credential = wait(auth.signInLocalPlayer());
        EXPECT_EQ(credential.error(), 0) << credential.errorMessage();
        if (!credential.result()) {
            return {};
        }
        auto user = wait(auth.signInWithCredential(*credential.result()));
        EXPECT_EQ(user.error(), 0) << user.errorMessage();
        return user.result() ? user.result()->uid : std::string();
    }

    FrameQueue frames;
    TempFolder folder;
    Settings settings;
};

TEST_F(AuthTest, TheLocalPlayerKeepsOneIdAcrossRuns) {
    std::string first;
    {
        Auth auth(frames, settings, folder.path());
        first = signInLocal(auth);
        ASSERT_NE(auth.currentUser(), nullptr);
        EXPECT_EQ(auth.currentUser()->uid, first);
        EXPECT_TRUE(auth.currentUser()->localPlayer);
    }
    Auth again(frames, settings, folder.path());
    EXPECT_EQ(again.currentUser(), nullptr); // a run starts signed out
    EXPECT_EQ(signInLocal(again), first);
    // Also rules out that both runs merely returned the empty string of a failed sign-in.
    EXPECT_GE(first.size(), 20u);
    EXPECT_NE(testing::readFile(folder.file("local_user_id")).find(first), std::string::npos);
}

TEST_F(AuthTest, TheLocalUserIdSettingWins) {
    settings.apply(R"({"local_user_id": "tester_01"})", "test");
    Auth auth(frames, settings, folder.path());
    EXPECT_EQ(signInLocal(auth), "tester_01");
}

TEST_F(AuthTest, ADamagedKeptIdFailsAndIsKept) {
    testing::writeFile(folder.file("local_user_id"), "not/an id\n");
    Auth auth(frames, settings, folder.path());
    auto credential = wait(auth.signInLocalPlayer());
    EXPECT_EQ(credential.error(), code(AuthError::StoreUnavailable));
    // The file must stay byte for byte as it was: a fresh id written over it would lose the old
    // content for good.
    EXPECT_EQ(testing::readFile(folder.file("local_user_id")), "not/an id\n");
}

TEST_F(AuthTest, ACredentialSignsInOnce) {
    Auth auth(frames, settings, folder.path());
    auto credential = wait(auth.signInLocalPlayer());
    ASSERT_TRUE(credential.result());
    EXPECT_TRUE(wait(auth.signInWithCredential(*credential.result())).succeeded());
    EXPECT_EQ(wait(auth.signInWithCredential(*credential.result())).error(),
              code(AuthError::InvalidCredential));
    Credential forged;
    forged.token = "made-up";
    EXPECT_EQ(wait(auth.signInWithCredential(forged)).error(), code(AuthError::InvalidCredential));
}

TEST_F(AuthTest, EmailAccountsGiveRealErrors) {
    std::string uid;
    {
        Auth auth(frames, settings, folder.path());
        auto created = wait(auth.createUserWithEmail("Fox@Example.org", "snowfield"));
        ASSERT_TRUE(created.succeeded()) << created.errorMessage();
        uid = created.result()->uid;
        EXPECT_EQ(auth.currentUser()->uid, uid);

        const std::vector<std::tuple<std::string, std::string, AuthError>> creations = {
            {"fox@example.org", "another1", AuthError::EmailTaken},
            {"FOX@EXAMPLE.ORG", "another1", AuthError::EmailTaken},
            {"no-at-sign", "password", AuthError::InvalidEmail},
            {"two@@example.org", "password", AuthError::InvalidEmail},
            {"space @example.org", "password", AuthError::InvalidEmail},
            {"cub@example.org", "12345", AuthError::WeakPassword},
        };
        for (const auto& [email, password, error] : creations) {
            EXPECT_EQ(wait(auth.createUserWithEmail(email, password)).error(), code(error)) << email;
        }
    }
    Auth auth(frames, settings, folder.path()); // accounts outlive the run
    // Passwords, unlike addresses, are compared with case, so Snowfield fails; an empty password
    // counts as a wrong one and has no error of its own.
    const std::vector<std::tuple<std::string, std::string, AuthError>> signIns = {
        {"fox@example.org", "snowfield", AuthError::None},
        {"fox@example.org", "Snowfield", AuthError::WrongPassword},
        {"fox@example.org", "", AuthError::WrongPassword},
        {"wolf@example.org", "snowfield", AuthError::UnknownUser},
    };
    for (const auto& [email, password, error] : signIns) {
        auto user = wait(auth.signInWithCredential(Auth::emailCredential(email, password)));
        EXPECT_EQ(user.error(), code(error)) << email << " " << password;
        if (error == AuthError::None) {
            EXPECT_EQ(user.result()->uid, uid);
        }
    }
}

TEST_F(AuthTest, PasswordsAreKeptOnlyAsHashes) {
    Auth auth(frames, settings, folder.path());
    ASSERT_TRUE(wait(auth.createUserWithEmail("fox@example.org", "plain-secret-77")).succeeded());
    auth.waitUntilIdle();
    // SQLite may hold recent writes in the -wal file and not yet in the main one, so both are
    // searched while auth is still open; closing the last connection normally removes the -wal
    // file.
    for (const char* file : {"accounts.db", "accounts.db-wal"}) {
        EXPECT_EQ(testing::readFile(folder.file(file)).find("plain-secret-77"), std::string::npos) << file;
    }
}

TEST_F(AuthTest, FaultsFailOrDelayEitherStep) {
    Auth auth(frames, settings, folder.path());
    auth.faults().set("player", Fault{0, 12, "no player", 1});
    auto refused = wait(auth.signInLocalPlayer());
    EXPECT_EQ(refused.error(), 12);
    EXPECT_EQ(refused.errorMessage(), "no player");

    auth.faults().set("credential", Fault{2, 0, {}, 1});
    auto credential = wait(auth.signInLocalPlayer());
    ASSERT_TRUE(credential.result());
    auto user = auth.signInWithCredential(*credential.result());
    // Calling wait here would pump straight through the delay. With a delay of 2 the future stays
    // pending for two frames and completes on the third, and the current user changes with it.
    auth.waitUntilIdle();
    frames.runFrame();
    frames.runFrame();
    EXPECT_TRUE(user.isPending());
    EXPECT_EQ(auth.currentUser(), nullptr); // not signed in before the result arrives
    frames.runFrame();
    EXPECT_TRUE(user.succeeded());
    EXPECT_NE(auth.currentUser(), nullptr);
    auth.signOut();
    EXPECT_EQ(auth.currentUser(), nullptr);
}

} // namespace
} // namespace services
