#pragma once

#include "engine/actions/ActionInterval.h"

namespace ens {

class ShatterSprite;

// Breaks a ShatterSprite apart over its duration; on anything else it does nothing.
class ShatterAction : public engine::ActionInterval {
public:
    static ShatterAction* create(float duration);

    void startWithTarget(engine::Node* target) override;
    void update(float progress) override;

protected:
    ShatterAction() = default;

private:
    ShatterSprite* m_Sprite = nullptr;
};

} // namespace ens
