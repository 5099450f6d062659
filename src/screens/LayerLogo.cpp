/*
 * Entering raises a touch blocker and starts the "logo" timeline, whose end callback, registered
 * during layout, lowers the blocker and changes to the sign-in scene.
 */
#include "screens/LayerLogo.h"

LayerLogo* LayerLogo::create() {
    return createAndInit<LayerLogo>();
}

LayerLogo::LayerLogo() {
    m_CsbPath = "splash/logo.csb";
    m_HasTimeline = true;
}

void LayerLogo::SetupLayoutScene() {
    SetAnimationEndCallFunc("logo", this, "");
}

void LayerLogo::OnEnter() {
    SetTouchBlockerVisible(true, "logo");
    Play("logo", false);
}

void LayerLogo::OnAniEnded(const std::string& name) {
    if (name != "logo") {
        return;
    }
    SetTouchBlockerVisible(false, "logo");
    ChangeScene(ENUM_SCENE_LOGIN);
}
