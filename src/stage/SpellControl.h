#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"
#include "stage/StageTypes.h"

#include <functional>

namespace engine {
class Node;
class ProgressTimer;
namespace ui {
class Text;
}
} // namespace engine

class SpellManager;

// The four spell buttons of the in-game screen, on the side opposite the joystick. It turns a touch on
// a button into the use of its spell, keeps a held spell active while the touch lasts (up to its hold
// limit), and shows the cool-down with a radial progress and the whole seconds left.
class SpellControl {
public:
    static constexpr int SLOT_COUNT = 4;
    // Told, every frame a spell is held, the slot and the share of the hold time left in percent.
    using TouchHoldingCallback = std::function<void(int slot, float percent)>;

    SpellControl() = default;
    virtual ~SpellControl();
    SpellControl(const SpellControl&) = delete;
    SpellControl& operator=(const SpellControl&) = delete;

    bool init(engine::Node* root);
    void reset();
    void resetSpell(int slot);
    void setTouchId(int touchId, const engine::Vec2& location);
    int findTouchedRegion(const engine::Vec2& location) const;
    void releaseTouchId(int touchId);
    void startCooldown(int slot);
    void updateSpellControl(float dt);
    void setRemainedCooltime(int slot, float seconds);
    float getSpellCooltime(int slot) const;
    // Slot -1 stands for the whole block.
    void showSpellButton(bool show, int slot);
    void setRemainedTouchHoldingTimeCallback(int slot, TouchHoldingCallback callback);
    // A key presses and holds its slot exactly as a finger on the button does.
    void setTouchIdByKeyboard(int slot);
    void releaseTouchIdBykeyboard(int slot);

private:
    struct Slot {
        engine::Node* button = nullptr;
        int touchId = -1;
        enSpellState state = SPELL_STATE_NONE;
        engine::Node* cover = nullptr;
        engine::Rect touchArea;
        engine::Node* icon = nullptr;
        engine::Node* cooldownNode = nullptr;
        engine::ProgressTimer* cooldownProgress = nullptr;
        engine::ui::Text* cooltimeLabel = nullptr;
        engine::Node* locked = nullptr;
        enSpellType type = SPELL_TYPE_TOUCH;
        enSpellName name = SPELL_NAME_NONE;
        float holdLimit = 0.0f;
        float coolTime = 0.0f;
        float holdElapsed = 0.0f;
        float cooldownElapsed = 0.0f;
        int lastShownSeconds = 0;
        TouchHoldingCallback touchHoldingCallback;
    };

    void initSlot(int slot, engine::Node* button);
    // The button and every holder up to the block's root are visible.
    bool isButtonShown(int slot) const;
    void takeTouch(int slot, int touchId);
    void showCooldown(int slot);
    void useTouchedSpell(int slot);
    void updateHeldSpell(int slot, float dt);
    void updateCooldown(int slot, float dt);

    SpellManager* _spellManager = nullptr;
    engine::Node* _root = nullptr;
    int _validSpellCount = 0;
    Slot _slots[SLOT_COUNT];
};
