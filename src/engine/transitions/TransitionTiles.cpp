/*
 * Works out which rectangles of the outgoing scene are still there and draws that scene through
 * them over the incoming one. create() fixes the grid's counts once and, for the random pattern,
 * the order of vanishing. Each frame then rebuilds _visible, either from that order or from
 * wear(), which follows a wave across the grid.
 */
#include "engine/transitions/TransitionTiles.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>

namespace engine {

TransitionTiles* TransitionTiles::create(Pattern pattern, float duration, Scene* incoming) {
    auto* transition = new TransitionTiles();
    if (!transition->initWithDuration(duration, incoming)) {
        delete transition;
        return nullptr;
    }
    transition->_pattern = pattern;
    // Needs _pattern, which decides both the grid and whether an order is shuffled.
    transition->layOutGrid();
    transition->autorelease();
    return transition;
}

void TransitionTiles::layOutGrid() {
    const Size size = winSize();
    const bool strips = _pattern == Pattern::ROWS_UP || _pattern == Pattern::ROWS_DOWN;
    if (strips) {
        _columns = 1;
        _rows = ROWS_OF_STRIPS;
    } else {
        _columns = COLUMNS;
        const float tile = size.width / float(COLUMNS);
        // Rows are rounded to make tiles nearly square: 800 by 600 gives tiles of 50 and 12 rows.
        // The lower bounds keep the divisor and the count from being zero.
        _rows = std::max(1, int(std::lround(size.height / std::max(tile, 1.0f))));
    }
    if (_pattern == Pattern::TURN_OFF) {
        _turnOffOrder.resize(size_t(_columns) * size_t(_rows));
        std::iota(_turnOffOrder.begin(), _turnOffOrder.end(), 0);
        // Shuffled once here, so that a tile that has gone stays gone in later frames.
        std::shuffle(_turnOffOrder.begin(), _turnOffOrder.end(), std::mt19937(std::random_device()()));
    }
}

float TransitionTiles::wear(int column, int row, float t) const {
    // Where the wave stands for this tile, 0 where it starts and 1 where it ends; each tile takes
    // as long as the wave takes to cross the screen.
    float place = 0;
    switch (_pattern) {
    case Pattern::TO_TOP_RIGHT:
        place = float(column + row) / float(std::max(1, _columns + _rows - 2));
        break;
    case Pattern::TO_BOTTOM_LEFT:
        place = 1 - float(column + row) / float(std::max(1, _columns + _rows - 2));
        break;
    case Pattern::ROWS_UP:
        place = float(row) / float(std::max(1, _rows - 1));
        break;
    case Pattern::ROWS_DOWN:
        place = 1 - float(row) / float(std::max(1, _rows - 1));
        break;
    case Pattern::TURN_OFF:
        break;
    }
    // A tile at place 0 wears from t = 0 to 0.5, one at place 1 from 0.5 to 1; at t = 0.5 a tile
    // at place 0.5 is half worn.
    return std::clamp(t * 2 - place, 0.0f, 1.0f);
}

void TransitionTiles::drawTransition(Renderer& renderer, const Mat4& parent, float t) {
    const Size size = winSize();
    const float w = size.width / float(_columns);
    const float h = size.height / float(_rows);
    _visible.clear();
    if (_pattern == Pattern::TURN_OFF) {
        const size_t gone =
            std::min(_turnOffOrder.size(), size_t(std::floor(t * float(_turnOffOrder.size()))));
        // The entries before gone have vanished: of 192 tiles, t = 0.25 drops 48.
        for (size_t i = gone; i < _turnOffOrder.size(); ++i) {
            const int tile = _turnOffOrder[i];
            // Indices run row by row; with 16 columns, tile 35 is column 3 of row 2.
            const int column = tile % _columns;
            const int row = tile / _columns;
            _visible.emplace_back(float(column) * w, float(row) * h, w, h);
        }
    } else {
        for (int row = 0; row < _rows; ++row) {
            for (int column = 0; column < _columns; ++column) {
                const float keep = 1 - wear(column, row, t);
                if (keep <= 0) {
                    continue;
                }
                // Rows thin out vertically; square tiles shrink about their centres.
                const float kw = _columns == 1 ? w : w * keep;
                const float kh = h * keep;
                // Half the lost size goes to each side: a tile 50 wide at keep 0.4 is 20 wide,
                // moved in by 15.
                _visible.emplace_back(float(column) * w + (w - kw) / 2, float(row) * h + (h - kh) / 2, kw,
                                      kh);
            }
        }
    }
    drawScene(renderer, getInScene(), parent);
    drawSceneInside(renderer, parent, getOutScene(), _visible);
}

} // namespace engine
