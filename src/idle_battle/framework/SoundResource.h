#pragma once

#include "idle_battle/framework/ResourceBase.h"

#include <cstdint>

// One sound of an idle-battle screen: background music (type 0) or a sound effect (type 1), filed by
// name; an effect marked autoUnload is released again when its scene goes.
class SoundResource : public ResourceBase {
public:
    int32_t type = 0;
    bool autoUnload = false;
};
