// How full one of the drawer's caches is, against its byte budget.
#pragma once

#include <cstddef>

struct CacheUse {
    std::size_t entries = 0, bytes = 0, budget = 0;
};
