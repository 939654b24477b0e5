// CLDR's cardinal rules for the shipped languages, restricted to whole numbers (v = 0).
#include "texts/PluralRules.h"

namespace {
// French, Spanish, Italian and Portuguese say "de" after a round million: "1 millón de monedas".
bool RoundMillion(int64_t n) { return n != 0 && n % 1000000 == 0; }

// Russian and Polish share "few" (2–4, but not 12–14).
bool SlavicFew(int64_t n) { return n % 10 >= 2 && n % 10 <= 4 && !(n % 100 >= 12 && n % 100 <= 14); }
}  // namespace

// PluralKeyString appends these names to a key, so they must match the suffixes written in the
// tables; a renamed one would leave its entries unfound.
std::string_view PluralCategoryName(PluralCategory category) {
    switch (category) {
        case PluralCategory::zero: return "zero";
        case PluralCategory::one: return "one";
        case PluralCategory::two: return "two";
        case PluralCategory::few: return "few";
        case PluralCategory::many: return "many";
        case PluralCategory::other: return "other";
    }
    return "other";
}

PluralCategory PluralCategoryOf(Language language, int64_t n) {
    // The remainder of a negative number is negative in C++ (-3 % 10 is -3), so without this -3
    // would miss "few" in Russian.
    if (n < 0) n = -n;
    switch (language) {
        case Language::English:
        case Language::German:
        case Language::Dutch:
        case Language::Turkish: return n == 1 ? PluralCategory::one : PluralCategory::other;
        case Language::Spanish:
        case Language::Italian:
            if (n == 1) return PluralCategory::one;
            // 2000000 is "many", 1500000 is "other"; 0 is "other" too, since RoundMillion excludes
            // it.
            return RoundMillion(n) ? PluralCategory::many : PluralCategory::other;
        case Language::French:
        case Language::PortugueseBrazil:
            // Zero counts as singular here, unlike in Spanish and Italian above.
            if (n == 0 || n == 1) return PluralCategory::one;
            return RoundMillion(n) ? PluralCategory::many : PluralCategory::other;
        case Language::Polish:
            // Only 1 itself is "one" in Polish: 21 is "many", 22 "few" and 12 "many".
            if (n == 1) return PluralCategory::one;
            return SlavicFew(n) ? PluralCategory::few : PluralCategory::many;
        case Language::Russian:
            // Russian goes by the last digits: 21 and 101 are "one", but 11 and 111 fall through
            // to "many".
            if (n % 10 == 1 && n % 100 != 11) return PluralCategory::one;
            return SlavicFew(n) ? PluralCategory::few : PluralCategory::many;
        case Language::Japanese:
        case Language::Korean:
        case Language::ChineseSimplified: return PluralCategory::other;
    }
    return PluralCategory::other;
}

// Must stay in step with PluralCategoryOf: RequiredKeyStrings builds its keys from this list, so a
// category returned there but left out here would be a form that MissingKeyStrings never reports.
std::vector<PluralCategory> PluralCategoriesOf(Language language) {
    using C = PluralCategory;
    switch (language) {
        case Language::English:
        case Language::German:
        case Language::Dutch:
        case Language::Turkish: return {C::one, C::other};
        case Language::Spanish:
        case Language::Italian:
        case Language::French:
        case Language::PortugueseBrazil: return {C::one, C::many, C::other};
        // Fractions take "other"; a count of whole things never does, but the rules name it.
        case Language::Polish:
        case Language::Russian: return {C::one, C::few, C::many, C::other};
        case Language::Japanese:
        case Language::Korean:
        case Language::ChineseSimplified: return {C::other};
    }
    return {C::other};
}
