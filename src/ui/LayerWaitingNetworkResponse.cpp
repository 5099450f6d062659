/*
 * Runs a looping layout whose parts fade in late each time it is shown. Setup hides the layer; the
 * first showing collects the nodes to fade, and each showing restarts their fade from zero
 * opacity.
 */
#include "ui/LayerWaitingNetworkResponse.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/Sequence.h"
#include "ui/UiAssert.h"

namespace {

// The tag of the delayed fade, so that a new showing replaces a fade still running.
constexpr int kFadeTag = 1;
constexpr float kFadeDelay = 0.2f;
constexpr float kFadeDuration = 0.8f;
constexpr size_t kFadingCapacity = 6;

} // namespace

LayerWaitingNetworkResponse::LayerWaitingNetworkResponse() {
    m_CsbPath = "common/network_waiting.csb";
    m_HasTimeline = true;
    m_AutoPlay = true;
    m_Loop = true;
}

LayerWaitingNetworkResponse::~LayerWaitingNetworkResponse() = default;

LayerWaitingNetworkResponse* LayerWaitingNetworkResponse::create() {
    return createAndInit<LayerWaitingNetworkResponse>();
}

void LayerWaitingNetworkResponse::SetupLayoutScene() {
    setVisible(false);
}

void LayerWaitingNetworkResponse::setVisible(bool visible) {
    if (visible) {
        // The reserved room marks the nodes as collected, also when the layout lacks all of them.
        if (m_FadingNodes.capacity() == 0) {
            // The capacity must stay above zero, since it is what tells later showings that the
            // collecting is done.
            m_FadingNodes.reserve(kFadingCapacity);
            for (const char* name : {"back", "loading", "WAITING_FOR_RESPONSE"}) {
                engine::Node* node = getChildByName(name);
                UI_ASSERT(node != nullptr, name);
                if (node != nullptr) {
                    m_FadingNodes.push_back(node);
                }
            }
        }
        // Hiding leaves a fade running, so the old one is stopped here before it can raise the
        // opacity during the new delay. The nodes stay transparent for 0.2 s and are fully shown
        // after 1.0 s.
        for (engine::Node* node : m_FadingNodes) {
            node->stopActionByTag(kFadeTag);
            node->setOpacity(0);
            engine::Action* fade = engine::Sequence::create(engine::DelayTime::create(kFadeDelay),
                                                            engine::FadeIn::create(kFadeDuration));
            fade->setTag(kFadeTag);
            node->runAction(fade);
        }
    }
    // Comes last, so that the nodes are already transparent when the layer appears.
    LayerBase::setVisible(visible);
}
