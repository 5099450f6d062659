#pragma once

#include "engine/actions/ActionInterval.h"

namespace ens {

class ShatterSprite;

// ShatterAction breaks a ShatterSprite apart over its duration: it starts from the whole picture at
// full opacity (a sprite kept hidden at opacity 0 shows as the shatter begins) and ends with every
// fragment faded out. Run again, it starts over from the whole picture. On any other node it does
// nothing.
class ShatterAction : public engine::ActionInterval {
public:
    static ShatterAction* create(float duration);

    void startWithTarget(engine::Node* target) override;
    void update(float progress) override;

protected:
    ShatterAction() = default;

private:
    ShatterSprite* _sprite = nullptr;
};

} // namespace ens
