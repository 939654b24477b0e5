// The plural categories of a count in each language, after the Unicode CLDR plural rules
// (cardinal, whole numbers): a text that shows a count has one form per category its
// language uses.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "data/Language.h"

enum class PluralCategory { zero, one, two, few, many, other };

std::string_view PluralCategoryName(PluralCategory category);

// The category of the whole number `n` in `language`.
PluralCategory PluralCategoryOf(Language language, int64_t n);

// The categories whole numbers fall into in `language`; a plural text needs a form for each.
std::vector<PluralCategory> PluralCategoriesOf(Language language);
