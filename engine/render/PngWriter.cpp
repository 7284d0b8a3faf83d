#include "engine/render/PngWriter.h"

#include "engine/core/Threads.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstddef>
#include <cstring>
#include <exception>
#include <limits>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>

namespace engine {

namespace {

constexpr int kBytesPerPixel = 4;

std::uint32_t load32(const std::uint8_t* i_At)
{
    std::uint32_t value = 0;
    std::memcpy(&value, i_At, sizeof value);
    return value;
}

std::uint64_t load64(const std::uint8_t* i_At)
{
    std::uint64_t value = 0;
    std::memcpy(&value, i_At, sizeof value);
    return value;
}

// The PNG rows from i_FirstRow up to i_EndRow, each behind its filter type byte: the difference from the
// row above (Up) or from the pixel to the left (Sub), whichever has the
// smaller sum of magnitudes (the usual guess at which compresses better).
std::vector<std::uint8_t> filterRows(const Image& i_Image, int i_FirstRow, int i_EndRow)
{
    enum : std::uint8_t { kSub = 1, kUp = 2 };
    const std::size_t rowBytes = static_cast<std::size_t>(i_Image.GetWidth()) * kBytesPerPixel;
    const auto* pixels = reinterpret_cast<const std::uint8_t*>(i_Image.GetPixels().data());
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(i_EndRow - i_FirstRow) * (rowBytes + 1));
    const std::vector<std::uint8_t> zeros(rowBytes, 0);
    std::vector<std::uint8_t> sub(rowBytes);
    for (int y = i_FirstRow; y < i_EndRow; ++y) {
        const std::uint8_t* row = pixels + static_cast<std::size_t>(y) * rowBytes;
        const std::uint8_t* above = y > 0 ? row - rowBytes : zeros.data();
        std::uint8_t* out = rows.data() + static_cast<std::size_t>(y - i_FirstRow) * (rowBytes + 1);
        unsigned upCost = 0;
        unsigned subCost = 0;
        for (std::size_t x = 0; x < rowBytes; ++x) {
            const auto up = static_cast<std::uint8_t>(row[x] - above[x]);
            const auto left = static_cast<std::uint8_t>(row[x] - (x >= kBytesPerPixel ? row[x - kBytesPerPixel] : 0));
            out[1 + x] = up;
            sub[x] = left;
            upCost += static_cast<unsigned>(std::abs(static_cast<std::int8_t>(up)));
            subCost += static_cast<unsigned>(std::abs(static_cast<std::int8_t>(left)));
        }
        out[0] = kUp;
        if (subCost < upCost) {
            out[0] = kSub;
            std::copy(sub.begin(), sub.end(), out + 1);
        }
    }
    return rows;
}

// Bits in deflate's order: each value's low bit first.
class BitWriter {
public:
    explicit BitWriter(std::vector<std::uint8_t>& o_Bytes) : m_Bytes(o_Bytes) {}

    void Put(std::uint32_t i_Bits, int i_Count)
    {
        m_Buffer |= static_cast<std::uint64_t>(i_Bits) << m_Count;
        m_Count += i_Count;
        if (m_Count >= 32) {
            for (int i = 0; i < 4; ++i) {
                m_Bytes.push_back(static_cast<std::uint8_t>(m_Buffer >> (8 * i)));
            }
            m_Buffer >>= 32;
            m_Count -= 32;
        }
    }
    // Pads the last byte with zero bits.
    void Finish()
    {
        for (; m_Count > 0; m_Count -= 8, m_Buffer >>= 8) {
            m_Bytes.push_back(static_cast<std::uint8_t>(m_Buffer));
        }
        m_Count = 0;
        m_Buffer = 0;
    }

private:
    std::vector<std::uint8_t>& m_Bytes;
    std::uint64_t m_Buffer = 0;
    int m_Count = 0;
};

constexpr std::array<int, 29> kLengthBase{3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                          31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> kLengthExtra{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<int, 30> kDistanceBase{1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
                                            193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> kDistanceExtra{0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

constexpr int kMinMatch = 4; // what the search compares; deflate allows 3
constexpr int kMaxMatch = 258;
constexpr std::size_t kWindow = 32768;
constexpr int kLiteralSymbols = 286; // 256 bytes, the end of the block, 29 lengths
constexpr int kDistanceSymbols = 30;
constexpr int kEndOfBlock = 256;

// The deflate symbol of each match length and distance, worked out once.
struct SymbolTables {
    std::array<std::uint8_t, kMaxMatch + 1> length{};
    std::array<std::uint8_t, kWindow + 1> distance{};

    SymbolTables()
    {
        for (std::size_t symbol = 0; symbol < kLengthBase.size(); ++symbol) {
            const int last = symbol + 1 == kLengthBase.size() ? kMaxMatch : kLengthBase[symbol + 1] - 1;
            for (int value = kLengthBase[symbol]; value <= last; ++value) {
                length[static_cast<std::size_t>(value)] = static_cast<std::uint8_t>(symbol);
            }
        }
        for (std::size_t symbol = 0; symbol < kDistanceBase.size(); ++symbol) {
            const int last = symbol + 1 == kDistanceBase.size() ? static_cast<int>(kWindow) : kDistanceBase[symbol + 1] - 1;
            for (int value = kDistanceBase[symbol]; value <= last; ++value) {
                distance[static_cast<std::size_t>(value)] = static_cast<std::uint8_t>(symbol);
            }
        }
    }
};

const SymbolTables& symbolTables()
{
    static const SymbolTables tables;
    return tables;
}

// How many bytes from i_A and i_B on are the same, up to i_Limit.
std::size_t matchLength(const std::uint8_t* i_A, const std::uint8_t* i_B, std::size_t i_Limit)
{
    std::size_t length = 0;
    while (length + 8 <= i_Limit) {
        const std::uint64_t difference = load64(i_A + length) ^ load64(i_B + length);
        if (difference != 0) {
            return length + static_cast<std::size_t>(std::countr_zero(difference) / 8);
        }
        length += 8;
    }
    while (length < i_Limit && i_A[length] == i_B[length]) {
        ++length;
    }
    return length;
}

// The data as literals and matches, and how often each symbol comes up. A
// token is a byte, or a match: the top bit set, the length above bit 16,
// the distance below.
struct Tokens {
    std::vector<std::uint32_t> tokens;
    std::array<std::uint32_t, kLiteralSymbols> literalCounts{};
    std::array<std::uint32_t, kDistanceSymbols> distanceCounts{};
};
constexpr std::uint32_t kMatch = 0x80000000u;

// At each byte the earlier places with the same hash of four bytes are
// tried, the nearest kTries of them, and the longest match is taken whole
// (greedy); a literal otherwise. Every byte is entered in the chains.
Tokens findMatches(const std::vector<std::uint8_t>& i_Data)
{
    const SymbolTables& tables = symbolTables();
    constexpr int kHashBits = 15;
    constexpr int kTries = 16;
    constexpr std::int64_t kNone = -static_cast<std::int64_t>(kWindow) - 1;
    std::vector<std::int64_t> head(std::size_t{1} << kHashBits, kNone);
    std::vector<std::int64_t> previous(kWindow, kNone); // the place before, by place modulo the window
    Tokens out;
    out.tokens.reserve(i_Data.size() / 8);
    const std::uint8_t* data = i_Data.data();
    const std::size_t size = i_Data.size();
    const auto enter = [&](std::size_t i_At) {
        const std::uint32_t hash = (load32(data + i_At) * 2654435761u) >> (32 - kHashBits);
        previous[i_At % kWindow] = head[hash];
        head[hash] = static_cast<std::int64_t>(i_At);
    };
    const auto literal = [&](std::uint8_t i_Byte) {
        out.tokens.push_back(i_Byte);
        ++out.literalCounts[i_Byte];
    };
    std::size_t at = 0;
    while (at + kMinMatch <= size) {
        const std::uint32_t wanted = load32(data + at);
        const std::size_t limit = std::min<std::size_t>(kMaxMatch, size - at);
        std::size_t bestLength = 0;
        std::size_t bestDistance = 0;
        std::int64_t candidate = head[(wanted * 2654435761u) >> (32 - kHashBits)];
        for (int tries = 0; tries < kTries; ++tries) {
            const auto distance = static_cast<std::size_t>(static_cast<std::int64_t>(at) - candidate);
            if (distance > kWindow) {
                break;
            }
            if (load32(data + candidate) == wanted && data[static_cast<std::size_t>(candidate) + bestLength] == data[at + bestLength]) {
                const std::size_t length =
                    kMinMatch + matchLength(data + candidate + kMinMatch, data + at + kMinMatch, limit - kMinMatch);
                if (length > bestLength) {
                    bestLength = length;
                    bestDistance = distance;
                    if (length == limit) {
                        break;
                    }
                }
            }
            candidate = previous[static_cast<std::size_t>(candidate) % kWindow];
        }
        if (bestLength == 0) {
            enter(at);
            literal(data[at++]);
            continue;
        }
        out.tokens.push_back(kMatch | static_cast<std::uint32_t>(bestLength << 16) | static_cast<std::uint32_t>(bestDistance));
        ++out.literalCounts[257u + tables.length[bestLength]];
        ++out.distanceCounts[tables.distance[bestDistance]];
        const std::size_t end = at + bestLength;
        for (; at < end && at + kMinMatch <= size; ++at) {
            enter(at);
        }
        at = end;
    }
    while (at < size) {
        literal(data[at++]);
    }
    out.tokens.push_back(kEndOfBlock);
    ++out.literalCounts[kEndOfBlock];
    return out;
}

// Huffman code lengths for symbol counts, none longer than i_Limit bits.
// Unused symbols get 0. At least two symbols get a code (a decoder needs a
// complete code), so a lone symbol gets a partner.
template <std::size_t N>
std::array<std::uint8_t, N> codeLengths(std::array<std::uint32_t, N> i_Counts, int i_Limit)
{
    int used = 0;
    for (std::uint32_t count : i_Counts) {
        used += count > 0 ? 1 : 0;
    }
    for (std::size_t i = 0; used < 2; ++i) {
        if (i_Counts[i] == 0) {
            i_Counts[i] = 1;
            ++used;
        }
    }
    std::array<std::uint8_t, N> lengths{};
    for (;;) {
        // The tree, built by joining the two rarest nodes until one is left.
        struct Node {
            std::uint64_t weight;
            int parent;
        };
        std::vector<Node> nodes;
        std::vector<std::pair<std::uint64_t, int>> queue; // weight, node: a min-heap
        std::array<int, N> leaf{};
        for (std::size_t symbol = 0; symbol < N; ++symbol) {
            leaf[symbol] = -1;
            if (i_Counts[symbol] > 0) {
                leaf[symbol] = static_cast<int>(nodes.size());
                queue.emplace_back(i_Counts[symbol], leaf[symbol]);
                nodes.push_back({i_Counts[symbol], -1});
            }
        }
        const auto rarer = [](const auto& i_A, const auto& i_B) { return i_A > i_B; };
        std::make_heap(queue.begin(), queue.end(), rarer);
        while (queue.size() > 1) {
            std::pop_heap(queue.begin(), queue.end(), rarer);
            const auto first = queue.back();
            queue.pop_back();
            std::pop_heap(queue.begin(), queue.end(), rarer);
            const auto second = queue.back();
            queue.pop_back();
            const int joined = static_cast<int>(nodes.size());
            nodes.push_back({first.first + second.first, -1});
            nodes[static_cast<std::size_t>(first.second)].parent = joined;
            nodes[static_cast<std::size_t>(second.second)].parent = joined;
            queue.emplace_back(first.first + second.first, joined);
            std::push_heap(queue.begin(), queue.end(), rarer);
        }
        int longest = 0;
        for (std::size_t symbol = 0; symbol < N; ++symbol) {
            int depth = 0;
            for (int node = leaf[symbol]; node >= 0 && nodes[static_cast<std::size_t>(node)].parent >= 0;
                 node = nodes[static_cast<std::size_t>(node)].parent) {
                ++depth;
            }
            lengths[symbol] = static_cast<std::uint8_t>(depth);
            longest = std::max(longest, depth);
        }
        if (longest <= i_Limit) {
            return lengths;
        }
        // Too deep: flatten the counts (keeping every used symbol) and build again.
        for (std::uint32_t& count : i_Counts) {
            count = count > 0 ? count / 2 + 1 : 0;
        }
    }
}

std::uint32_t reversed(std::uint32_t i_Code, int i_Length)
{
    std::uint32_t out = 0;
    for (int i = 0; i < i_Length; ++i) {
        out = (out << 1) | ((i_Code >> i) & 1u);
    }
    return out;
}

// Canonical codes for code lengths, bit-reversed: deflate sends a Huffman
// code high bit first, everything else low bit first.
template <std::size_t N>
std::array<std::uint16_t, N> canonicalCodes(const std::array<std::uint8_t, N>& i_Lengths)
{
    std::array<int, 16> perLength{};
    for (std::uint8_t length : i_Lengths) {
        ++perLength[length];
    }
    perLength[0] = 0;
    std::array<int, 16> next{};
    int code = 0;
    for (std::size_t bits = 1; bits < next.size(); ++bits) {
        code = (code + perLength[bits - 1]) << 1;
        next[bits] = code;
    }
    std::array<std::uint16_t, N> codes{};
    for (std::size_t symbol = 0; symbol < N; ++symbol) {
        const int length = i_Lengths[symbol];
        if (length > 0) {
            codes[symbol] = static_cast<std::uint16_t>(reversed(static_cast<std::uint32_t>(next[static_cast<std::size_t>(length)]++), length));
        }
    }
    return codes;
}

// The code lengths of both codes as deflate sends them: runs of a length
// as repeats (16), runs of zeros as 17 and 18, each with its extra bits.
struct LengthRun {
    std::uint8_t symbol;
    std::uint8_t extra;
};
std::vector<LengthRun> lengthRuns(const std::vector<std::uint8_t>& i_Lengths)
{
    std::vector<LengthRun> runs;
    for (std::size_t at = 0; at < i_Lengths.size();) {
        const std::uint8_t length = i_Lengths[at];
        std::size_t run = 1;
        while (at + run < i_Lengths.size() && i_Lengths[at + run] == length) {
            ++run;
        }
        at += run;
        if (length == 0) {
            for (; run >= 11; run -= std::min<std::size_t>(run, 138)) {
                runs.push_back({18, static_cast<std::uint8_t>(std::min<std::size_t>(run, 138) - 11)});
            }
            if (run >= 3) {
                runs.push_back({17, static_cast<std::uint8_t>(run - 3)});
                run = 0;
            }
        } else {
            runs.push_back({length, 0});
            --run;
            for (; run >= 3; run -= std::min<std::size_t>(run, 6)) {
                runs.push_back({16, static_cast<std::uint8_t>(std::min<std::size_t>(run, 6) - 3)});
            }
        }
        for (; run > 0; --run) {
            runs.push_back({length, 0});
        }
    }
    return runs;
}

// One deflate block with codes made for the data.
void deflate(const std::vector<std::uint8_t>& i_Data, bool i_Final, BitWriter& io_Bits)
{
    const Tokens found = findMatches(i_Data);
    const auto literalLengths = codeLengths(found.literalCounts, 15);
    const auto distanceLengths = codeLengths(found.distanceCounts, 15);
    const auto literalCodes = canonicalCodes(literalLengths);
    const auto distanceCodes = canonicalCodes(distanceLengths);

    int literalCount = kLiteralSymbols;
    while (literalCount > 257 && literalLengths[static_cast<std::size_t>(literalCount - 1)] == 0) {
        --literalCount;
    }
    int distanceCount = kDistanceSymbols;
    while (distanceCount > 1 && distanceLengths[static_cast<std::size_t>(distanceCount - 1)] == 0) {
        --distanceCount;
    }
    std::vector<std::uint8_t> lengths(literalLengths.begin(), literalLengths.begin() + literalCount);
    lengths.insert(lengths.end(), distanceLengths.begin(), distanceLengths.begin() + distanceCount);
    const std::vector<LengthRun> runs = lengthRuns(lengths);
    std::array<std::uint32_t, 19> runCounts{};
    for (const LengthRun& run : runs) {
        ++runCounts[run.symbol];
    }
    const auto runLengths = codeLengths(runCounts, 7);
    const auto runCodes = canonicalCodes(runLengths);
    constexpr std::array<std::uint8_t, 19> kRunOrder{16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
    int runCodeCount = 19;
    while (runCodeCount > 4 && runLengths[kRunOrder[static_cast<std::size_t>(runCodeCount - 1)]] == 0) {
        --runCodeCount;
    }

    io_Bits.Put(i_Final ? 0b101u : 0b100u, 3); // codes of its own, the last block or not
    io_Bits.Put(static_cast<std::uint32_t>(literalCount - 257), 5);
    io_Bits.Put(static_cast<std::uint32_t>(distanceCount - 1), 5);
    io_Bits.Put(static_cast<std::uint32_t>(runCodeCount - 4), 4);
    for (int i = 0; i < runCodeCount; ++i) {
        io_Bits.Put(runLengths[kRunOrder[static_cast<std::size_t>(i)]], 3);
    }
    constexpr std::array<int, 19> kRunExtra{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 3, 7};
    for (const LengthRun& run : runs) {
        io_Bits.Put(runCodes[run.symbol], runLengths[run.symbol]);
        io_Bits.Put(run.extra, kRunExtra[run.symbol]);
    }

    const SymbolTables& tables = symbolTables();
    for (const std::uint32_t token : found.tokens) {
        if ((token & kMatch) == 0) {
            io_Bits.Put(literalCodes[token], literalLengths[token]);
            continue;
        }
        const std::size_t length = (token >> 16) & 0x1ffu;
        const std::size_t distance = token & 0xffffu;
        const std::size_t lengthSymbol = tables.length[length];
        io_Bits.Put(literalCodes[257 + lengthSymbol], literalLengths[257 + lengthSymbol]);
        io_Bits.Put(static_cast<std::uint32_t>(length) - static_cast<std::uint32_t>(kLengthBase[lengthSymbol]), kLengthExtra[lengthSymbol]);
        const std::size_t distanceSymbol = tables.distance[distance];
        io_Bits.Put(distanceCodes[distanceSymbol], distanceLengths[distanceSymbol]);
        io_Bits.Put(static_cast<std::uint32_t>(distance) - static_cast<std::uint32_t>(kDistanceBase[distanceSymbol]),
                    kDistanceExtra[distanceSymbol]);
    }
}

std::uint32_t adler32(const std::vector<std::uint8_t>& i_Data)
{
    constexpr std::uint32_t kModulus = 65521;
    constexpr std::size_t kRun = 5552; // the most bytes before the sums can overflow
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (std::size_t start = 0; start < i_Data.size(); start += kRun) {
        const std::size_t end = std::min(i_Data.size(), start + kRun);
        for (std::size_t i = start; i < end; ++i) {
            a += i_Data[i];
            b += a;
        }
        a %= kModulus;
        b %= kModulus;
    }
    return (b << 16) | a;
}

// The Adler-32 of two pieces of data one after the other, from the sum of
// each and the second one's length: the first piece's sums carry into every
// byte of the second.
std::uint32_t adler32Joined(std::uint32_t i_First, std::uint32_t i_Second, std::size_t i_SecondSize)
{
    constexpr std::uint64_t kModulus = 65521;
    const std::uint64_t length = i_SecondSize % kModulus;
    const std::uint64_t firstA = i_First & 0xffffu;
    const std::uint64_t firstB = i_First >> 16;
    const std::uint64_t secondA = i_Second & 0xffffu;
    const std::uint64_t secondB = i_Second >> 16;
    // The second piece's sums started from a = 1, b = 0; they continue from the first's.
    const std::uint64_t a = (firstA + secondA + kModulus - 1) % kModulus;
    const std::uint64_t b = (firstB + secondB + length * firstA + kModulus - length) % kModulus;
    return static_cast<std::uint32_t>((b << 16) | a);
}

std::uint32_t crc32(const std::uint8_t* i_Data, std::size_t i_Size, std::uint32_t i_Crc = 0)
{
    static const auto table = [] {
        std::array<std::uint32_t, 256> entries{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) {
                c = (c & 1u) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            }
            entries[n] = c;
        }
        return entries;
    }();
    std::uint32_t c = ~i_Crc;
    for (std::size_t i = 0; i < i_Size; ++i) {
        c = table[(c ^ i_Data[i]) & 0xffu] ^ (c >> 8);
    }
    return ~c;
}

void putBigEndian(std::vector<std::uint8_t>& o_Bytes, std::uint32_t i_Value)
{
    for (int shift = 24; shift >= 0; shift -= 8) {
        o_Bytes.push_back(static_cast<std::uint8_t>(i_Value >> shift));
    }
}

void putChunk(std::vector<std::uint8_t>& o_Png, const char (&i_Type)[5], const std::vector<std::uint8_t>& i_Data)
{
    if (i_Data.size() > std::numeric_limits<std::int32_t>::max()) {
        throw std::length_error("a PNG chunk of " + std::to_string(i_Data.size()) + " bytes is too long");
    }
    putBigEndian(o_Png, static_cast<std::uint32_t>(i_Data.size()));
    const std::size_t typeAt = o_Png.size();
    o_Png.insert(o_Png.end(), i_Type, i_Type + 4);
    o_Png.insert(o_Png.end(), i_Data.begin(), i_Data.end());
    putBigEndian(o_Png, crc32(o_Png.data() + typeAt, o_Png.size() - typeAt));
}

constexpr std::size_t kBandBytes = 256 * 1024; // filtered bytes a band holds, about
constexpr int kMostThreads = 12;

// One band of rows as deflate blocks that end on a whole byte, so bands
// follow one another in the stream as they are; and the Adler-32 sums of its
// filtered bytes.
struct Band {
    std::vector<std::uint8_t> deflated;
    std::uint32_t adler = 1;
    std::size_t size = 0;
    std::exception_ptr failure;
};

Band compressBand(const Image& i_Image, int i_FirstRow, int i_EndRow, bool i_Last)
{
    const std::vector<std::uint8_t> rows = filterRows(i_Image, i_FirstRow, i_EndRow);
    Band band;
    band.deflated.reserve(rows.size() / 16);
    BitWriter bits(band.deflated);
    deflate(rows, i_Last, bits);
    if (!i_Last) {
        // An empty stored block brings the stream to a whole byte.
        bits.Put(0b000, 3);
        bits.Finish();
        band.deflated.insert(band.deflated.end(), {0x00, 0x00, 0xff, 0xff});
    }
    bits.Finish();
    band.adler = adler32(rows);
    band.size = rows.size();
    return band;
}

} // namespace

std::vector<std::uint8_t> EncodePng(const Image& i_Image)
{
    if (i_Image.IsEmpty()) {
        throw std::invalid_argument("an empty image has no PNG form");
    }
    // Bands of rows are filtered and compressed on their own, on as many
    // threads as there are cores: a band's matches stay inside it, a few
    // percent more bytes. The bands depend on the image's size only, so the
    // file's bytes are the same on every machine.
    const std::size_t rowBytes = static_cast<std::size_t>(i_Image.GetWidth()) * kBytesPerPixel + 1;
    const int bandRows = static_cast<int>(std::max<std::size_t>(1, kBandBytes / rowBytes));
    const int bandCount = (i_Image.GetHeight() + bandRows - 1) / bandRows;
    std::vector<Band> bands(static_cast<std::size_t>(bandCount));
    std::atomic<int> next{0};
    const auto work = [&] {
        for (int band = next++; band < bandCount; band = next++) {
            try {
                const int first = band * bandRows;
                bands[static_cast<std::size_t>(band)] = compressBand(i_Image, first, std::min(i_Image.GetHeight(), first + bandRows),
                                                                     band + 1 == bandCount);
            } catch (...) {
                bands[static_cast<std::size_t>(band)].failure = std::current_exception();
            }
        }
    };
    std::vector<std::thread> helpers;
    const int threads = kOnPage ? 1 : std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, std::min(bandCount, kMostThreads));
    for (int helper = 1; helper < threads; ++helper) {
        try {
            helpers.emplace_back(work);
        } catch (const std::system_error&) {
            break; // the threads there are do the rest
        }
    }
    work();
    for (std::thread& helper : helpers) {
        helper.join();
    }
    std::vector<std::uint8_t> stream{0x78, 0x01}; // zlib: deflate, 32 KiB window, fastest
    std::uint32_t adler = 1;
    for (const Band& band : bands) {
        if (band.failure) {
            std::rethrow_exception(band.failure);
        }
        stream.insert(stream.end(), band.deflated.begin(), band.deflated.end());
        adler = adler32Joined(adler, band.adler, band.size);
    }
    putBigEndian(stream, adler);

    std::vector<std::uint8_t> header;
    putBigEndian(header, static_cast<std::uint32_t>(i_Image.GetWidth()));
    putBigEndian(header, static_cast<std::uint32_t>(i_Image.GetHeight()));
    header.insert(header.end(), {8, 6, 0, 0, 0}); // 8 bits a channel, RGBA, deflate, adaptive filters, not interlaced

    std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    png.reserve(stream.size() + 64);
    putChunk(png, "IHDR", header);
    putChunk(png, "IDAT", stream);
    putChunk(png, "IEND", {});
    return png;
}

} // namespace engine
