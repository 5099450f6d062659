/*
 * Adds playing with end callbacks and click binding by node name on top of the inherited Play().
 * Each callback is registered on the timeline before Play() starts it, so that even a very short
 * animation can't finish unnoticed. Without a timeline the callback is dropped, and Play() is
 * still called.
 */
#include "ui/LayerAnimation.h"

#include "engine/layout/ActionTimeline.h"
#include "engine/widgets/Widget.h"

#include <new>
#include <utility>

LayerAnimation* LayerAnimation::create(const std::string& csbPath) {
    auto* layer = new (std::nothrow) LayerAnimation();
    if (layer == nullptr) {
        return nullptr;
    }
    layer->m_CsbPath = csbPath;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    // Ownership passes to the autorelease pool only after init() has succeeded; a failed layer is
    // deleted directly.
    layer->autorelease();
    return layer;
}

LayerAnimation::LayerAnimation() {
    m_HasTimeline = true;
    m_AutoPlay = false;
}

LayerAnimation::~LayerAnimation() = default;

void LayerAnimation::PlayEx(const std::string& animationName, bool loop) {
    if (m_EndCallback && m_Timeline != nullptr) {
        // m_EndCallback is handed over without a move, so it stays set for later PlayEx() calls.
        m_Timeline->setAnimationEndCallFunc(animationName, m_EndCallback);
    }
    Play(animationName, loop);
}

void LayerAnimation::PlayAndCallEndFrameCallback(EndCallback callback) {
    if (m_Timeline != nullptr) {
        m_Timeline->setLastFrameCallFunc(std::move(callback));
    }
    Play(0, false);
}

void LayerAnimation::PlayAndCallEndFrameCallback(const std::string& animationName, EndCallback callback) {
    if (m_Timeline != nullptr) {
        m_Timeline->setAnimationEndCallFunc(animationName, std::move(callback));
    }
    Play(animationName, false);
}

void LayerAnimation::ClickControlCallback(const std::string& nodeName, ClickCallback callback) {
    // A name that isn't found leaves the layer unchanged and reports nothing.
    if (auto* widget = getChildByName<engine::ui::Widget>(nodeName)) {
        widget->addClickEventListener(std::move(callback));
    }
}

void LayerAnimation::OnEnter() {
    Play(0, false);
}
