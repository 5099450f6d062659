#pragma once

#include "engine/text/FontAtlas.h"

#include <string>

namespace engine {

// FontCache shares font atlases between labels: one atlas per font file, pixel size, outline and bold.
// Sizes are asked for in design units and rasterised at the content scale (drawable pixels per design
// unit), so text stays sharp at any window size. When the scale changes the generation moves on, and
// labels lay themselves out again with atlases of the new size.
class FontCache {
public:
    // Null when the font can't be found or read (logged once per file and size).
    static FontAtlas* getFontAtlas(const std::string& fontFile, float designSize, float outline, bool bold,
                                   float blur = 0);

    static void setContentScale(float scale);
    static float getContentScale();
    static unsigned getGeneration();
    // Drops every atlas; labels rebuild theirs on their next layout.
    static void purge();
    // Drops the atlases that no label holds; the others and the fonts known to be missing stay.
    static void removeUnusedAtlases();
    // Makes every label lay itself out again before it is next drawn, as when a page of an atlas grew.
    static void relayoutLabels();
};

} // namespace engine
