#pragma once

#include "ui/LayerBase.h"

#include <string>

// The splash screen: it plays the logo animation once, behind a touch blocker, and then opens the
// sign-in scene.
class LayerLogo : public LayerBase {
public:
    static LayerLogo* create();

    void SetupLayoutScene() override;
    void OnAniEnded(const std::string& name) override;
    void OnEnter() override;

protected:
    LayerLogo();
    friend class LayerBase;
};
