/*
 * Finds a track's value at a frame from the keys around it. Frames outside the keys hold the
 * nearest end; between keys the numbers are eased, while the picture stays that of the earlier
 * key. Keys must be non-empty and sorted by rising frame.
 */
#include "engine/layout/TrackSampler.h"

#include <algorithm>
#include <cmath>

namespace engine::layout {

namespace {

// The text is a pointer into the key, so the sample must not outlive its track.
SampledValue fromKey(const KeyDesc& key) {
    return {key.number, &key.text};
}

// Properties other than colour and opacity have no channels to round and pass through unchanged.
void roundChannels(TrackProperty property, SampledValue& value) {
    const int channels = property == TrackProperty::Color ? 3 : property == TrackProperty::Opacity ? 1 : 0;
    for (int i = 0; i < channels; ++i) {
        value.number[i] = std::clamp(std::round(value.number[i]), 0.0f, 255.0f);
    }
}

} // namespace

SampledValue sampleTrack(const TrackDesc& track, int frame) {
    const auto& keys = track.keys;
    if (frame <= keys.front().frame) {
        return fromKey(keys.front());
    }
    if (frame >= keys.back().frame) {
        return fromKey(keys.back());
    }
    // Finds the first key after the frame. The early returns guarantee that it exists, has a
    // predecessor and lies later, so the division cannot be by zero. With keys at 0, 10 and 20,
    // frame 10 gives from = 10, to = 20 and t = 0.
    const auto next = std::upper_bound(keys.begin(), keys.end(), frame,
                                       [](int f, const KeyDesc& key) { return f < key.frame; });
    const KeyDesc& to = *next;
    const KeyDesc& from = *(next - 1);
    const float t = float(frame - from.frame) / float(to.frame - from.frame);
    const float eased = applyEase(from.ease, t);
    SampledValue value = fromKey(from);
    for (std::size_t i = 0; i < value.number.size(); ++i) {
        // An ease may leave 0..1: from 200 to 250 at 1.2 gives 260, which roundChannels brings
        // back to 255 for a colour.
        value.number[i] = from.number[i] + (to.number[i] - from.number[i]) * eased;
    }
    roundChannels(track.property, value);
    return value;
}

} // namespace engine::layout
