#pragma once

#include "ui/LayerBase.h"

#include <vector>

// The waiting-for-network overlay of a scene, shown while a request of a screen is pending: it fades
// in after a short delay, so that a quick answer never shows it.
class LayerWaitingNetworkResponse : public LayerBase {
public:
    static LayerWaitingNetworkResponse* create();
    ~LayerWaitingNetworkResponse() override;

    // Showing restarts the delayed fade of its nodes; hiding is immediate.
    void setVisible(bool visible) override;
    void ReadOnly(bool visible) { setVisible(visible); }

    void SetupLayoutScene() override;

protected:
    LayerWaitingNetworkResponse();
    friend class LayerBase;

private:
    // Collected when first shown.
    std::vector<engine::Node*> m_FadingNodes;
};
