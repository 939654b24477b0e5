#include "board/KeyboardMoves.h"

#include <algorithm>
#include <cmath>

#include "rules/Board.h"

namespace KeyboardMoves {

namespace {
constexpr float kMinStep = 0.4f;
// Dots are compared on world positions that carry the card's offset: a diagonal dot at exactly
// 45° must not fall out of the way by a rounding.
constexpr float kSame = 1e-3f;
}  // namespace

int ArrowStep(Vector3 from, Vector3 direction, const std::vector<Vector3>& dots) {
    int best = -1;
    float bestScore = 0;
    for (std::size_t i = 0; i < dots.size(); ++i) {
        const Vector3 d = dots[i] - from;
        const float along = d.x * direction.x + d.y * direction.y;
        const float across = std::abs(d.x * direction.y - d.y * direction.x);
        if (along < kMinStep || across > along + kSame) continue;
        const float score = along + 2 * across;
        if (best < 0 || score < bestScore - kSame) best = static_cast<int>(i), bestScore = score;
    }
    return best;
}

ReadingKey ReadingPlace(int a, int b) {
    const int rows = a / rules::kGridSize + b / rules::kGridSize;
    const int columns = a % rules::kGridSize + b % rules::kGridSize;
    return {rows, columns, std::min(a, b), std::max(a, b)};
}

}  // namespace KeyboardMoves
