#pragma once

#include "engine/scene/Layer.h"
#include "ui/UiTypes.h"

#include <cstdint>

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Touch;
} // namespace engine

// Watches the touches of its layer, without taking them, and tells whether the last touch slid further
// than a threshold along each axis in use; a layer uses it to drop a click that was really a drag.
class LayerTouchSlipChecker : public engine::Layer {
public:
    static constexpr float kDefaultThreshold = 40.0f;

    static LayerTouchSlipChecker* create();

    bool init() override;
    void onEnter() override;
    void onExit() override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);

    void UseTouchSlipChecker(bool use, ENUM_SLIP_CHECK_DIRECTION direction);
    bool IsLastTouchSlipped(ENUM_SLIP_CHECK_DIRECTION direction) const;

protected:
    LayerTouchSlipChecker() = default;

private:
    engine::EventListenerTouchOneByOne* m_Listener = nullptr;
    int32_t m_TouchId = -1;
    bool m_Use[2] = {false, false};
    bool m_Slipped[2] = {false, false};
    float m_Threshold[2] = {kDefaultThreshold, kDefaultThreshold};
    float m_StartPosition[2] = {0.0f, 0.0f};
};
