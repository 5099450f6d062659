#pragma once

#include "engine/layout/LayoutDocument.h"

namespace engine::layout {

// What a track shows at one frame: the numbers of its property (see KeyDesc) and, for a picture track,
// the picture. Opacity and colour channels come back rounded into 0..255, since an overshooting ease
// may carry them past the keys.
struct SampledValue {
    std::array<float, 3> number{};
    const std::string* text = nullptr;
};

SampledValue sampleTrack(const TrackDesc& track, int frame);

} // namespace engine::layout
