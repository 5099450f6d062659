#pragma once

#include "engine/widgets/EditBox.h"
#include "services/auth/AuthUser.h"
#include "services/core/Future.h"
#include "ui/LayerBase.h"

#include <memory>
#include <string>

namespace engine {
class Node;
namespace ui {
class Button;
class LoadingBar;
} // namespace ui
} // namespace engine

namespace services {
class Analytics;
class Auth;
} // namespace services

class UiCommonLongButton;
class UiEditBox;

// The sign-in screen. The device's player signs in first; the credential it yields signs the player
// in to the account service, whose user id keys the player's record. The screen then loads the whole
// record once, grants the launch reward to a player who has never been back since joining, and opens
// the out-game scene once its progress bar, which only ever rises, has reached 100. The e-mail fields
// and their three buttons only report their results to the debug log.
class LayerLoginWithFirebase : public LayerBase, public engine::ui::EditBoxDelegate {
public:
    static LayerLoginWithFirebase* create();

    void SetupLayoutScene() override;
    void OnAniEnded(const std::string& name) override;
    bool OnBtnClick(engine::Ref* sender, const std::string& callbackName,
                    const engine::Value& value) override;
    // Takes "server_db_is_loaded", "failed_to_load_server_db" and "item_get_layer_is_closed", after the
    // open popups and the base have had their turn.
    bool HandleMessage(std::shared_ptr<Messaging::Message> message) override;
    void OnEnter() override;
    // Polls the pending sign-in and e-mail results.
    void update(float dt) override;
    void onExit() override;

    // Only the return of an edit box matters.
    void editBoxEditingDidBegin(engine::ui::EditBox*) override {}
    void editBoxEditingDidEnd(engine::ui::EditBox*) override {}
    void editBoxTextChanged(engine::ui::EditBox*, const std::string&) override {}
    void editBoxReturn(engine::ui::EditBox* box) override { OnEditBoxTextUpdated(box); }

    // Copies the box's text into the e-mail or password text; an empty box shows its default again.
    void OnEditBoxTextUpdated(engine::ui::EditBox* box);
    // Every frame from the entry: the bar climbs 70 percent a second towards the target.
    void updateLoadingBar(float dt);
    void showNextLayer();
    void initAuth();
    void lazyButtonLoginWithGpg();
    // Sets the environment's guest-play flag.
    void startAsGuestMode(engine::Ref* sender);

    void onButtonRegister();
    void onButtonLogin();
    void onButtonLogout();
    void onButtonLoginWithGpg();

    // The highest target any screen of this kind has reached in this run; the target never falls,
    // also across failed sign-ins.
    static inline float _maxProgressTarget = -1.0f;
    // Whether the record's queue has been started in this run; it starts once.
    static inline bool _isDbManagerInitialised = false;

    // The sign-in and analytics services the screen talks to, handed over by the start-up; not owned.
    static void SetServices(services::Auth* auth, services::Analytics* analytics) {
        _auth = auth;
        _analytics = analytics;
    }
    static inline services::Auth* _auth = nullptr;
    static inline services::Analytics* _analytics = nullptr;

protected:
    LayerLoginWithFirebase();
    friend class LayerBase;

private:
    void raiseProgressTarget(float percent);
    // After a failed step: the sign-in button usable again, the progress hidden and the bar at 0.
    void resetLoginWithGpgUi();
    void pollDevicePlayerSignIn();
    void pollAccountSignIn();
    void pollEmailResults();

    std::shared_ptr<UiCommonLongButton> m_RegisterButton;
    std::shared_ptr<UiCommonLongButton> m_LoginButton;
    engine::ui::Button* m_LogoutButton = nullptr;
    engine::ui::Button* m_LoginWithGpgButton = nullptr;
    engine::Node* m_ProgressGroup = nullptr;
    engine::ui::LoadingBar* m_ProgressBar = nullptr;
    float m_ProgressTarget = 0.0f;
    bool m_IsGoogleSignInPending = false;
    bool m_IsFirebaseSignInPending = false;
    services::Future<services::AuthUser> m_PendingRegistration;
    services::Future<services::AuthUser> m_PendingEmailSignIn;
    // The device player's sign-in, which yields the credential, and the account sign-in made with it.
    services::Future<services::Credential> m_DevicePlayerSignIn;
    services::Future<services::AuthUser> m_AccountSignIn;
    UiEditBox* m_EmailEditBox = nullptr;
    std::string m_EmailText;
    UiEditBox* m_PasswordEditBox = nullptr;
    std::string m_PasswordText;
};
