// In-place Fisher–Yates shuffle from the end, on the game's one random source.
#pragma once

#include <utility>

#include "platform/core/Engine.h"

struct ShuffleList {
    template <class List>
    static void Shuffle(List& list) {
        Random& random = Engine::Current().random();
        int n = static_cast<int>(list.size());
        while (n > 1) {
            const int k = random.Range(0, n);
            --n;
            std::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
        }
    }
};
