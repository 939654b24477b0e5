// The pictures of Copy mode, as strokes through dot ids (id = 5 × row + column):
//    0  1  2  3  4
//    5  6  7  8  9
//   10 11 12 13 14
//   15 16 17 18 19
//   20 21 22 23 24
// No two strokes cross away from a dot: a bend may never cross a segment of its own set.
#include "levels/Generator.h"

#include <algorithm>

#include "levels/Symmetry.h"

namespace levels {

// Each entry is a name and its strokes, with a trailing true on the letters and digits. A stroke
// joins each dot to the next, so {0, 20, 24} draws 0-20 and 20-24, and a closed outline must
// repeat its first dot, as {6, 8, 18, 16, 6} does. The order of entries matters: PictureOf returns
// the first match, so of two pictures with equal keys the earlier one gives the name.
const std::vector<Picture>& CopyPictures() {
    // Built on the first call and kept until the program ends, which is what lets PictureOf hand
    // out pointers into it.
    static const std::vector<Picture> pictures = {
        {"letter L", {{0, 20, 24}}, true},
        {"letter V", {{0, 22, 4}}, true},
        {"chevron", {{0, 12, 20}}},
        {"check mark", {{11, 22, 4}}},
        {"digit 7", {{0, 4, 22}}, true},
        {"letter T", {{0, 4}, {2, 22}}, true},
        {"arrow up", {{22, 2}, {10, 2, 14}}},
        {"arrow right", {{10, 14}, {2, 14, 22}}},
        {"arrow left", {{14, 10}, {2, 10, 22}}},
        {"arrow down", {{2, 22}, {10, 22, 14}}},
        {"diagonal arrow", {{20, 4}, {2, 4, 14}}},
        {"letter C", {{4, 0, 20, 24}}, true},
        {"letter U", {{0, 20, 24, 4}}, true},
        {"letter N", {{20, 0, 24, 4}}, true},
        {"letter Z", {{0, 4, 20, 24}}, true},
        {"letter Y", {{0, 12, 4}, {12, 22}}, true},
        {"letter K", {{0, 20}, {4, 10, 24}}, true},
        {"letter A", {{20, 2, 24}, {11, 13}}, true},
        {"letter F", {{4, 0, 20}, {10, 13}}, true},
        {"letter E", {{4, 0, 20, 24}, {10, 13}}, true},
        {"letter H", {{0, 20}, {4, 24}, {10, 14}}, true},
        {"letter I", {{0, 4}, {2, 22}, {20, 24}}, true},
        {"letter J", {{1, 4}, {3, 23, 21, 15}}, true},
        {"letter M", {{20, 0, 12, 4, 24}}, true},
        {"letter W", {{0, 21, 12, 23, 4}}, true},
        {"letter P", {{20, 0, 4, 14, 10}}, true},
        {"letter R", {{20, 0, 4, 14, 10}, {12, 24}}, true},
        {"letter O", {{0, 4, 24, 20, 0}}, true},
        {"letter D", {{0, 3, 9, 19, 23, 20, 0}}, true},
        {"letter G", {{4, 0, 20, 24, 14, 12}}, true},
        {"letter S", {{4, 0, 10, 14, 24, 20}}, true},
        {"digit 1", {{6, 2, 22}, {20, 24}}, true},
        {"digit 2", {{0, 4, 14, 10, 20, 24}}, true},
        {"digit 3", {{0, 4, 24, 20}, {10, 14}}, true},
        {"digit 4", {{0, 10, 13}, {3, 23}}, true},
        {"digit 5", {{4, 0, 10, 13, 19, 23, 20}}, true},
        {"digit 6", {{4, 0, 20, 24, 14, 10}}, true},
        {"digit 8", {{0, 4, 24, 20, 0}, {10, 14}}, true},
        {"digit 9", {{14, 10, 0, 4, 24, 20}}, true},
        {"square", {{6, 8, 18, 16, 6}}},
        {"triangle", {{2, 20, 24, 2}}},
        {"pentagon", {{2, 14, 23, 21, 10, 2}}},
        {"hexagon", {{1, 3, 14, 23, 21, 10, 1}}},
        {"house", {{10, 2, 14, 10}, {10, 20, 24, 14}}},
        {"house with a door", {{10, 2, 14, 10}, {10, 20, 24, 14}, {21, 16, 18, 23}}},
        {"tent", {{20, 2, 24, 20}, {22, 12}}},
        {"tree", {{2, 15, 19, 2}, {17, 22}}},
        {"umbrella", {{10, 2, 14, 10}, {12, 22, 21}}},
        {"table", {{10, 14}, {11, 21}, {13, 23}}},
        {"chair", {{1, 21}, {11, 13, 23}}},
        {"ladder", {{0, 20}, {4, 24}, {5, 9}, {15, 19}}},
        {"window", {{0, 4, 24, 20, 0}, {2, 22}}},
        {"envelope", {{5, 9, 19, 15, 5}, {5, 12, 9}}},
        {"television", {{5, 9, 19, 15, 5}, {1, 7, 3}}},
        {"flag", {{20, 0}, {0, 4, 9, 5}}},
        {"kite", {{2, 8, 22, 6, 2}, {22, 16, 21}}},
        {"heart", {{22, 10, 1, 7, 3, 14, 22}}},
        {"star", {{0, 7, 4, 13, 24, 17, 20, 11, 0}}},
        {"fish", {{10, 1, 13, 21, 10}, {13, 9, 19, 13}}},
        {"boat", {{15, 19, 23, 21, 15}, {17, 2, 13, 17}}},
        {"hourglass", {{0, 4, 12, 0}, {12, 24, 20, 12}}},
        {"bow tie", {{5, 15, 12, 5}, {9, 19, 12, 9}}},
        {"lightning bolt", {{3, 10, 14, 21}}},
        {"crown", {{20, 0, 11, 2, 13, 4, 24, 20}}},
        {"crown with a band", {{20, 0, 11, 2, 13, 4, 24, 20}, {15, 19}}},
        {"cat", {{20, 0, 6, 8, 4, 24, 20}}},
        {"moon", {{2, 10, 22}, {2, 11, 22}}},
        {"rocket", {{2, 6, 16, 18, 8, 2}, {16, 20, 21, 16}, {18, 24, 23, 18}}},
        {"castle", {{20, 0, 1, 6, 8, 3, 4, 24, 20}, {21, 16, 18, 23}}},
        {"shirt", {{1, 7, 3, 9, 13, 23, 21, 11, 5, 1}}},
        {"gem", {{5, 1, 3, 9, 22, 5}, {5, 9}, {1, 7, 3}, {7, 22}}},
        {"car", {{10, 14, 19, 15, 10}, {10, 6, 8, 14}, {15, 21, 16}, {18, 23, 19}}},
        {"truck", {{15, 5, 8, 18, 15}, {8, 14, 19, 18}, {15, 21, 16}, {18, 24, 19}}},
        {"plane", {{2, 22}, {10, 7, 14}, {21, 17, 23}}},
        {"hammer", {{1, 3, 8, 6, 1}, {7, 22}}},
        {"sword", {{2, 17}, {16, 18}, {17, 22}}},
        {"rabbit", {{1, 11}, {3, 13}, {10, 14, 24, 20, 10}}},
        {"scissors", {{4, 12, 16}, {0, 12, 18}, {16, 20, 21, 16}, {18, 24, 23, 18}}},
        {"glasses", {{10, 11, 16, 15, 10}, {13, 14, 19, 18, 13}, {11, 13}}},
        {"key", {{0, 2, 12, 10, 0}, {12, 24}, {18, 19}}},
        {"anchor", {{2, 22}, {6, 8}, {15, 21, 23, 19}}},
        {"fork", {{0, 10, 14, 4}, {2, 12, 22}}},
        {"shovel", {{1, 3}, {2, 12}, {11, 13, 22, 11}}},
        {"padlock", {{10, 14, 24, 20, 10}, {11, 6, 8, 13}, {17, 22}}},
        {"bell", {{20, 16, 6, 8, 18, 24, 20}, {2, 7}}},
        {"gift", {{5, 9, 24, 20, 5}, {7, 22}, {1, 7, 3}}},
        {"trousers", {{20, 0, 4, 24}, {2, 22}}},
        {"butterfly", {{12, 0, 15, 12}, {12, 4, 19, 12}, {7, 22}}},
        {"cactus", {{22, 2}, {5, 15, 17}, {9, 14, 12}}},
        {"helicopter", {{0, 4}, {2, 7}, {6, 8, 18, 16, 6}, {13, 14, 9}, {21, 23}}},
        {"traffic cone", {{20, 24}, {21, 2, 23}, {16, 18}}},
        {"comb", {{5, 9}, {5, 10}, {6, 11}, {7, 12}, {8, 13}, {9, 14}}},
        {"mushroom", {{10, 2, 14, 10}, {11, 21, 23, 13}}},
        {"pine tree", {{2, 10, 14, 2}, {7, 15, 19, 7}, {17, 22}}},
        {"bicycle", {{15, 11, 17, 21, 15}, {17, 13, 19, 23, 17}, {11, 7, 13}}},
        {"sun", {{7, 11, 17, 13, 7}, {2, 7}, {10, 11}, {13, 14}, {17, 22}}},
        {"flower", {{2, 6, 12, 8, 2}, {12, 22}, {21, 17, 23}}},
        {"wine glass", {{0, 4, 12, 0}, {12, 22}, {21, 23}}},
        {"laptop", {{1, 3, 13, 11, 1}, {11, 13, 19, 15, 11}}},
        {"dumbbell", {{10, 14}, {5, 15}, {9, 19}, {6, 16}, {8, 18}}},
        {"ice cream", {{11, 13, 22, 11}, {11, 6, 8, 13}}},
        {"windmill", {{0, 24}, {4, 20}, {12, 22}, {21, 23}}},
        {"coat hanger", {{1, 2, 7}, {7, 15, 19, 7}}},
        {"necktie", {{1, 3, 7, 1}, {7, 16, 22, 18, 7}}},
        {"shield", {{0, 4, 14, 22, 10, 0}, {2, 17}}},
        {"candle", {{6, 8, 23, 21, 6}, {2, 7}}},
        {"open book", {{5, 12, 9, 19, 22, 15, 5}, {12, 22}}},
        {"stairs", {{20, 15, 16, 11, 12, 7, 8, 3, 4}}},
        {"mug", {{5, 8, 23, 20, 5}, {8, 9, 14, 13}}},
        {"lamp", {{1, 3, 9, 5, 1}, {7, 22}, {21, 23}}},
        {"fence", {{0, 20}, {2, 22}, {4, 24}, {5, 9}, {15, 19}}},
        {"bookshelf", {{0, 4, 24, 20, 0}, {5, 9}, {10, 14}, {15, 19}}},
        {"top hat", {{15, 19}, {16, 6, 8, 18}, {11, 13}}},
        {"bench", {{5, 9}, {15, 19}, {5, 20}, {9, 24}, {16, 21}, {18, 23}}},
        {"signpost", {{2, 22}, {5, 9, 14, 10, 5}, {21, 23}}},
        {"chest", {{10, 14, 24, 20, 10}, {10, 5, 9, 14}, {12, 17}}},
        {"cube", {{20, 10, 13, 23, 20}, {10, 6, 9, 13}, {9, 19, 23}}},
        {"balloon", {{2, 6, 12, 8, 2}, {12, 17, 21}}},
        {"bed", {{5, 20}, {15, 19, 24}, {10, 11, 16}}},
        {"boot", {{1, 3, 18, 24, 21, 1}}},
        {"cup", {{0, 21, 23, 4}}},
        {"pot", {{5, 9}, {6, 21, 23, 8}}},
        {"door", {{20, 0, 3, 23}, {12, 17}}},
        {"bottle", {{1, 3, 8, 14, 24, 20, 10, 6, 1}}},
        {"pencil", {{5, 8, 18, 15, 5}, {8, 14, 18}}},
    };
    // Callers share this one table by reference; a copy taken from it would not be the table
    // PictureOf points into.
    return pictures;
}

namespace {

// Neighbouring dots within a stroke become segments, but nothing joins the end of one stroke to
// the start of the next: the letter T, {0, 4} and {2, 22}, gives two segments. Testing i + 1
// against the size, rather than i against size - 1, keeps an empty stroke from wrapping the
// unsigned count.
std::vector<Segment> FigureOf(const Picture& picture) {
    std::vector<Segment> figure;
    for (const auto& stroke : picture.strokes)
        for (std::size_t i = 0; i + 1 < stroke.size(); ++i) figure.push_back({stroke[i], stroke[i + 1]});
    // The segments come out in drawing order and may overlap or continue each other; the keys
    // built from them sort and cut them, so that order has no effect on a match.
    return figure;
}

// The figure moved to the grid's top left corner, turned as it is.
std::vector<int> UprightKey(std::vector<Segment> figure) {
    // Both start at 4, the last row and column of the grid, and can only shrink to the smallest
    // ones the figure touches.
    int top = 4, left = 4;
    for (const Segment& s : figure)
        for (int d : {s.pc1, s.pc2}) top = std::min(top, d / 5), left = std::min(left, d % 5);
    // One subtraction shifts rows and columns together. It cannot borrow across a row, because no
    // dot has a column left of the figure's leftmost one. The square 6-8-18-16 has top 1 and left
    // 1, so 6 is taken off each id and it becomes 0-2-12-10, the same as an equal square drawn
    // anywhere else on the grid. Size is kept, so a larger square gets a different key.
    for (Segment& s : figure) s = {s.pc1 - 5 * top - left, s.pc2 - 5 * top - left};
    // FigureKey cuts the segments into unit pieces, so a side drawn as 0-4 matches one drawn as
    // 0-2 and 2-4.
    return rules::FigureKey(figure);
}

}  // namespace

// A figure drawn upright is the picture it is drawn as (a turned pair of trousers is a 3);
// only a figure no picture draws upright is looked up turned or mirrored.
const Picture* PictureOf(const std::vector<Segment>& goal) {
    const auto& pictures = CopyPictures();
    // The lambda runs once, on the first call, so later lookups compute keys for the goal alone.
    // The keys depend on nothing but the table, which never changes after it is built.
    static const auto keys = [&] {
        std::vector<std::pair<std::vector<int>, std::vector<int>>> all;
        // The first key fixes only the position; the second, from GoalKey, is also the same for
        // all eight turns and mirrors. Pairs are added in table order, so keys[i] belongs to
        // pictures[i], and both loops below rely on that.
        for (const Picture& picture : pictures) all.emplace_back(UprightKey(FigureOf(picture)), GoalKey(FigureOf(picture)));
        return all;
    }();
    // The goal gets the same two keys as the pictures, so each is compared only with its own kind.
    const std::vector<int> upright = UprightKey(goal), turned = GoalKey(goal);
    // This pass has to finish over the whole table before any turned match is tried. The letter N
    // turned by a quarter is the letter Z, so their second keys are equal; in a single mixed pass
    // a goal drawn as Z would be named N, which comes earlier.
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i].first == upright) return &pictures[i];
    // Reached only when no upright key fits. A goal of 4-24 and 24-20 is no picture as drawn, but
    // mirrored it is the letter L, so it gets that name.
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i].second == turned) return &pictures[i];
    // Whole keys are compared, so a goal with one piece more or less than a picture is not named
    // after it. Callers must expect a null result.
    return nullptr;
}

}  // namespace levels
