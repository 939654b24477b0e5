// Share codes, as docs/share-codes.md lays them out: a bit string (version, mode, list sizes,
// each list as its rank among all sorted lists of that size, zero padding) in base 32, then a
// CRC-10 of those bits in two more signs.
#include "levels/ShareCode.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <optional>
#include <utility>

#include "platform/core/Utf8.h"

namespace {

// Ranks outgrow 64 bits: a list of 15 segments has C(300, 15) possibilities, a number of 83 bits.
__extension__ typedef unsigned __int128 Big;

// A sign's position is its five-bit value. I, L, O and U are left out; SignValue reads the first
// three as the digits they resemble.
constexpr std::string_view kAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr int kVersion = 1;
// Changing any of these widths changes the layout, so codes already handed out would no longer
// read. Four count bits hold list sizes up to 15.
constexpr int kVersionBits = 2, kModeBits = 2, kCountBits = 4, kCrcBits = 10;
constexpr int kPairCount = rules::kDotCount * (rules::kDotCount - 1) / 2;  // 300
constexpr unsigned kCrcPolynomial = 0x233;  // CRC-10/ATM: x^10 + x^9 + x^5 + x^4 + x + 1

// Numbers the pairs row by row: 0-1 is 0, 0-24 is 23, 1-2 is 24 and 23-24 is 299. The smaller dot
// must come first, as Normalised leaves it.
int PairIndex(rules::Segment s) {
    const int a = s.pc1, b = s.pc2;
    return a * (2 * rules::kDotCount - 1 - a) / 2 + (b - a - 1);
}

// The inverse of PairIndex. Row a holds 24 - a pairs, and whole rows are taken off until the index
// falls inside one: 47 loses 24, then 23, and leaves 0 in row 2, the pair 2-3.
rules::Segment PairAt(int index) {
    int a = 0;
    while (index >= rules::kDotCount - 1 - a) index -= rules::kDotCount - 1 - a++;
    return {a, a + 1 + index};
}

// Multiplying before dividing keeps each division exact, since c is itself a binomial after every
// round: C(5, 2) goes 1, 5, 10. Giving 0 for k > n is needed by Rank and Unrank, where C(0, 1) has
// to count as nothing.
Big Choose(int n, int k) {
    if (k < 0 || k > n) return 0;
    Big c = 1;
    for (int i = 0; i < k; ++i) c = c * Big(n - i) / Big(i + 1);
    return c;
}

// Bits that hold every rank of a k-list out of n.
int RankBits(int n, int k) {
    // The highest rank is one less than the number of lists. An empty list has a single rank and
    // takes 0 bits, one segment takes 9 (up to 299) and two take 16 (up to 44849).
    Big top = Choose(n, k) - 1;
    int bits = 0;
    while (top) ++bits, top >>= 1;
    return bits;
}

// The rank of a sorted list of distinct pair indices among all such lists of its size, in the
// combinatorial number system: the sum of C(c_i, i + 1).
Big Rank(const std::vector<int>& sorted) {
    // For the indices 0 and 24 this is C(0, 1) + C(24, 2) = 0 + 276 = 276. The list has to be
    // strictly ascending, or two lists could share a rank.
    Big rank = 0;
    for (std::size_t i = 0; i < sorted.size(); ++i) rank += Choose(sorted[i], int(i) + 1);
    return rank;
}

// Undoes Rank from the largest index down, each time taking the greatest c whose binomial still
// fits. Rank 276 with k = 2 gives 24, leaves 0 and then gives 0, so the list is 0, 24. The rank
// must be below C(300, k), which ReadShareCode tests first.
std::vector<int> Unrank(Big rank, int k) {
    std::vector<int> out(static_cast<std::size_t>(k));
    int c = kPairCount;
    for (int i = k; i >= 1; --i) {
        // Stepping down before each search keeps the next index strictly smaller, so no pair comes
        // out twice.
        --c;
        while (Choose(c, i) > rank) --c;
        rank -= Choose(c, i);
        out[std::size_t(i - 1)] = c;
    }
    return out;
}

// Both directions work from the highest bit down, so a value put with some width comes back when
// taken with the same width: 5 in four bits is stored as 0101.
struct Bits {
    std::vector<bool> bits;
    std::size_t at = 0;  // where reading goes on

    void Put(Big value, int count) {
        for (int i = count - 1; i >= 0; --i) bits.push_back(((value >> i) & 1) != 0);
    }
    // False when fewer than `count` bits are left.
    bool Take(int count, Big& value) {
        // A refused read changes neither the position nor `value`.
        if (bits.size() - at < std::size_t(count)) return false;
        value = 0;
        for (int i = 0; i < count; ++i) value = (value << 1) | Big(bits[at++]);
        return true;
    }
};

// Works one bit at a time from a zero register. One mistyped sign, or two different neighbours
// swapped, changes a run of at most ten bits, which a ten-bit CRC always detects.
unsigned Crc10(const std::vector<bool>& bits) {
    unsigned crc = 0;
    for (bool bit : bits) {
        const bool top = ((crc >> (kCrcBits - 1)) & 1) != bit;
        crc = (crc << 1) & ((1u << kCrcBits) - 1);
        if (top) crc ^= kCrcPolynomial & ((1u << kCrcBits) - 1);
    }
    return crc;
}

// Keeps the order of the list. A normalised list is sorted by first and then second dot, the order
// PairIndex counts in, so the result is ascending as Rank requires.
std::vector<int> PairIndices(const std::vector<rules::Segment>& list) {
    std::vector<int> out;
    for (rules::Segment s : list) out.push_back(PairIndex(s));
    return out;
}

// Gives every drawing of the same segments one form: [12, 6], [6, 12], [3, 4] becomes 3-4, 6-12.
// An entry of fewer than two ids is skipped.
std::vector<rules::Segment> Normalised(const LevelEntries& entries) {
    std::vector<rules::Segment> out;
    for (const auto& e : entries) {
        if (e.size() < 2) continue;
        out.push_back({std::min(e[0], e[1]), std::max(e[0], e[1])});
    }
    std::sort(out.begin(), out.end(), [](rules::Segment x, rules::Segment y) {
        return std::pair(x.pc1, x.pc2) < std::pair(y.pc1, y.pc2);
    });
    // std::unique removes only equal neighbours, so it depends on the sort above.
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

LevelEntries Entries(const std::vector<rules::Segment>& list) {
    LevelEntries out;
    for (rules::Segment s : list) out.push_back({s.pc1, s.pc2});
    return out;
}

std::string Name(rules::Segment s) { return std::to_string(s.pc1) + "-" + std::to_string(s.pc2); }

// Two segments overlap when their figure keys have an element in common. std::set_intersection
// needs both keys in ascending order.
bool SharePiece(rules::Segment a, rules::Segment b) {
    const std::vector<int> pa = rules::FigureKey({a}), pb = rules::FigureKey({b});
    std::vector<int> both;
    std::set_intersection(pa.begin(), pa.end(), pb.begin(), pb.end(), std::back_inserter(both));
    return !both.empty();
}

// Returns the first problem found, or an empty string. `what` is the list's name as the message
// shows it.
std::string ListProblem(const std::vector<rules::Segment>& list, const char* what) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        const rules::Segment s = list[i];
        if (!rules::IsDotId(s.pc1) || !rules::IsDotId(s.pc2)) return std::string("a ") + what + " segment leaves the grid";
        if (s.pc1 == s.pc2) return std::string("a ") + what + " segment starts and ends on dot " + std::to_string(s.pc1);
        for (std::size_t j = 0; j < i; ++j)
            if (rules::SameDots(list[j], s)) return std::string(what) + " segment " + Name(s) + " is there twice";
    }
    return {};
}

// Sign value of a character as a player may type it, or -1.
int SignValue(char c) {
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    if (c == 'O') c = '0';
    if (c == 'I' || c == 'L') c = '1';
    const std::size_t at = kAlphabet.find(c);
    return at == std::string_view::npos ? -1 : int(at);
}

// The UTF-8 character that starts at text[i].
std::string CharacterAt(std::string_view text, std::size_t i) {
    // Takes the whole character, so a message about a two-byte letter does not quote half of it.
    std::size_t length = 1;
    DecodeUtf8(text, i, length);
    return std::string(text.substr(i, length));
}

ShareCodeRead Failed(ShareCodeError error) {
    ShareCodeRead read;
    read.error = error;
    return read;
}

}  // namespace

// Takes the second set whenever the record has one, whatever the mode; ImpossibleReason is what
// refuses it outside Double.
SharedLevel ToSharedLevel(GameMode mode, const LevelModule& level) {
    SharedLevel out;
    out.mode = mode;
    out.goal = Normalised(level.goal_line);
    out.start.sets[0] = Normalised(level.init_line);
    if (level.init_line_2) out.start.sets[1] = Normalised(*level.init_line_2);
    return out;
}

LevelModule ToLevelModule(const SharedLevel& level) {
    LevelModule out;
    out.goal_line = Entries(level.goal);
    out.init_line = Entries(level.start.sets[0]);
    // Outside Double a second set is dropped here, which NormalForm relies on. In Double tips_2 is
    // engaged though empty, and PlayableLevel looks at that to decide whether to fill it.
    if (level.mode == GameMode::Double) {
        out.init_line_2 = Entries(level.start.sets[1]);
        out.tips_2.emplace();
    }
    return out;
}

// The order matters: ListProblem has to confirm that dots are on the grid and segments have two
// ends before the overlap and win tests work with them. An empty string means that the level can
// be played.
std::string ImpossibleReason(const SharedLevel& level) {
    const bool twoSets = level.mode == GameMode::Double;
    if (level.mode != GameMode::Normal && level.mode != GameMode::Copy && !twoSets) return "no such mode";
    if (level.goal.empty()) return "the goal has no segment";
    if (level.start.sets[0].empty()) return "the start has no segment";
    if (twoSets && level.start.sets[1].empty()) return "the start has no segment of the second colour";
    if (!twoSets && !level.start.sets[1].empty()) return "this mode has one colour only";
    for (const auto& [list, what] : {std::pair{&level.goal, "goal"}, std::pair{&level.start.sets[0], "start"},
                                     std::pair{&level.start.sets[1], "start"}})
        if (std::string problem = ListProblem(*list, what); !problem.empty()) return problem;
    // Compares each pair of goal segments once, the later one against those before it.
    for (std::size_t i = 0; i < level.goal.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (SharePiece(level.goal[i], level.goal[j]))
                return "goal segments " + Name(level.goal[j]) + " and " + Name(level.goal[i]) + " overlap";
    if (rules::IsWon(level.start, level.goal)) return "the start covers the goal already";
    return {};
}

namespace {

// The bits of a playable level's code before the checksum, padded to whole signs.
std::vector<bool> Payload(const SharedLevel& level) {
    // The sizes come before the lists because the reader needs them to know how wide each rank is.
    // A Normal level with two goal and two start segments takes 12 bits of header and 16 + 16 of
    // ranks, 44 in all, padded to 45, which is 9 signs.
    const bool twoSets = level.mode == GameMode::Double;
    Bits out;
    out.Put(kVersion, kVersionBits);
    out.Put(Big(level.mode), kModeBits);
    out.Put(level.goal.size(), kCountBits);
    out.Put(level.start.sets[0].size(), kCountBits);
    if (twoSets) out.Put(level.start.sets[1].size(), kCountBits);
    auto putList = [&out](const std::vector<rules::Segment>& list) {
        out.Put(Rank(PairIndices(list)), RankBits(kPairCount, int(list.size())));
    };
    putList(level.goal);
    putList(level.start.sets[0]);
    if (twoSets) putList(level.start.sets[1]);
    while (out.bits.size() % 5) out.bits.push_back(false);
    return out.bits;
}

// Asked before Payload runs, since a list size has to fit its four-bit field.
bool Countable(const SharedLevel& level) {
    return level.goal.size() <= kShareCodeMaxSegments && level.start.sets[0].size() <= kShareCodeMaxSegments &&
           level.start.sets[1].size() <= kShareCodeMaxSegments;
}

// Because of this, the same level drawn in another order, or with its segments' ends swapped, gets
// the same code.
SharedLevel NormalForm(const SharedLevel& level) {
    return ToSharedLevel(level.mode, ToLevelModule(level));
}

}  // namespace

// Returns 0 when the level can have no code, which MakeShareCode uses as its test. The payload is
// already whole signs, so the division is exact: 45 bits and 10 of checksum make 11 signs.
std::size_t ShareCodeLength(const SharedLevel& level) {
    const SharedLevel normal = NormalForm(level);
    if (!Countable(normal) || !ImpossibleReason(normal).empty()) return 0;
    const std::size_t length = (Payload(normal).size() + kCrcBits) / 5;
    return length <= kShareCodeMaxLength ? length : 0;
}

std::optional<std::string> MakeShareCode(const SharedLevel& level) {
    if (ShareCodeLength(level) == 0) return std::nullopt;
    Bits bits{Payload(NormalForm(level))};
    // The checksum is worked out before Put appends it, so it covers the payload and the padding
    // but not itself.
    bits.Put(Crc10(bits.bits), kCrcBits);
    std::string code;
    // Payload and checksum are both multiples of five bits, so the loop ends with none left over.
    Big sign = 0;
    while (bits.Take(5, sign)) code += kAlphabet[std::size_t(sign)];
    return code;
}

namespace {

// The code's signs, past the spaces and dashes between them; a failure when a character is no
// sign or the code is far too long already (no need to keep reading a pasted page).
std::optional<ShareCodeRead> ReadSigns(std::string_view text, std::vector<int>& signs) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ' ' || c == '-' || c == '\t' || c == '\n' || c == '\r') continue;
        const int value = SignValue(c);
        if (value < 0) {
            ShareCodeRead read = Failed(ShareCodeError::BadCharacter);
            read.badCharacter = CharacterAt(text, i);
            return read;
        }
        // Lets one sign more than the maximum in, enough for the length test in ReadShareCode to
        // see that the code is too long, and gives up at the next.
        if (signs.size() > kShareCodeMaxLength) return Failed(ShareCodeError::BadLength);
        signs.push_back(value);
    }
    return std::nullopt;
}

// The padding after the lists: fewer bits than one sign, all zero.
bool PaddingClean(const Bits& bits) {
    // Insisting on zero padding and nothing behind it keeps a level from having several codes that
    // all read.
    const std::size_t left = bits.bits.size() - bits.at;
    return left < 5 && std::none_of(bits.bits.begin() + std::ptrdiff_t(bits.at), bits.bits.end(), [](bool b) { return b; });
}

}  // namespace

ShareCodeRead ReadShareCode(std::string_view text) {
    std::vector<int> signs;
    if (auto failed = ReadSigns(text, signs)) return *std::move(failed);
    if (signs.empty()) return Failed(ShareCodeError::Empty);
    if (signs.size() < kShareCodeMinLength || signs.size() > kShareCodeMaxLength) return Failed(ShareCodeError::BadLength);

    Bits bits;
    // All signs but the last two are payload; those two hold the checksum, high five bits first,
    // as MakeShareCode wrote it.
    for (std::size_t i = 0; i + 2 < signs.size(); ++i) bits.Put(Big(signs[i]), 5);
    const unsigned crc = unsigned(signs[signs.size() - 2]) << 5 | unsigned(signs.back());
    // Compared before any field is read, so a typing error in the first sign is reported as damage
    // and not as another version.
    if (Crc10(bits.bits) != crc) return Failed(ShareCodeError::Damaged);

    Big version = 0, mode = 0;
    bits.Take(kVersionBits, version);
    if (version != kVersion) return Failed(ShareCodeError::OtherVersion);
    bits.Take(kModeBits, mode);
    ShareCodeRead read;
    SharedLevel level;
    // A number that is no known mode is read as if it had two lists, and is refused at the latest
    // by ImpossibleReason.
    level.mode = GameMode(int(mode));
    const bool twoSets = level.mode == GameMode::Double;
    std::vector<rules::Segment>* lists[] = {&level.goal, &level.start.sets[0], &level.start.sets[1]};
    const std::size_t listCount = twoSets ? 3 : 2;
    std::array<int, 3> counts{};
    // All sizes are read before the first list, in the order Payload wrote them.
    for (std::size_t i = 0; i < listCount; ++i) {
        Big count = 0;
        if (!bits.Take(kCountBits, count)) return Failed(ShareCodeError::Damaged);
        counts[i] = int(count);
    }
    for (std::size_t i = 0; i < listCount; ++i) {
        Big rank = 0;
        if (!bits.Take(RankBits(kPairCount, counts[i]), rank)) return Failed(ShareCodeError::Damaged);
        // The bit width leaves room for ranks that no list has: one segment takes 9 bits, which
        // reach 511, but only 0 to 299 are pairs.
        if (counts[i] > 0 && rank >= Choose(kPairCount, counts[i])) {
            read.error = ShareCodeError::Impossible;
            read.reason = "a list of segments is out of range";
            return read;
        }
        for (int index : Unrank(rank, counts[i])) lists[i]->push_back(PairAt(index));
    }
    if (!PaddingClean(bits)) return Failed(ShareCodeError::Damaged);
    // A correct checksum says nothing about the level itself, so it must pass the same test as
    // before encoding. `read.level` is set only after that.
    if (std::string reason = ImpossibleReason(level); !reason.empty()) {
        read.error = ShareCodeError::Impossible;
        read.reason = std::move(reason);
        return read;
    }
    read.level = std::move(level);
    return read;
}

// An empty string means that the code was read without error. Only two of the messages carry
// details from `read`: the bad character and the reason for an impossible level.
std::string ShareCodeProblem(const ShareCodeRead& read) {
    switch (read.error) {
        case ShareCodeError::None: return {};
        case ShareCodeError::Empty: return "the share code is empty";
        case ShareCodeError::BadCharacter: return "\"" + read.badCharacter + "\" is not a sign of a share code";
        case ShareCodeError::BadLength: return "a share code has 8 to 24 letters and digits";
        case ShareCodeError::Damaged: return "the share code is damaged (its checksum does not match)";
        case ShareCodeError::OtherVersion: return "the share code was made by another version of dotbend";
        case ShareCodeError::Impossible: return "the share code makes no level that can be played: " + read.reason;
    }
    return {};
}
