#pragma once

#include "engine/transitions/TransitionScene.h"

#include <vector>

namespace engine {

// TransitionTiles breaks the outgoing scene into tiles over the incoming one. Fading tiles shrink away
// in a wave that runs across the screen (diagonally for the square tiles, up or down for the rows);
// turned-off tiles vanish one by one in random order.
class TransitionTiles : public TransitionScene {
public:
    enum class Pattern {
        TO_TOP_RIGHT = 0,
        TO_BOTTOM_LEFT = 1,
        ROWS_UP = 2,
        ROWS_DOWN = 3,
        TURN_OFF = 4,
    };
    // The grid of square tiles across the screen's width; rows follow from the screen's shape.
    static constexpr int COLUMNS = 16;
    static constexpr int ROWS_OF_STRIPS = 12;

    static TransitionTiles* create(Pattern pattern, float duration, Scene* incoming);

protected:
    TransitionTiles() = default;
    void drawTransition(Renderer& renderer, const Mat4& parent, float t) override;

private:
    void layOutGrid();
    // How far the wave has worn tile (column, row) away at t: 0 whole, 1 gone.
    float wear(int column, int row, float t) const;

    Pattern _pattern = Pattern::TO_TOP_RIGHT;
    int _columns = 1;
    int _rows = 1;
    std::vector<int> _turnOffOrder; // tile indices in the order they vanish
    std::vector<Rect> _visible;
};

} // namespace engine
