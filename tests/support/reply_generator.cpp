/*
 * Builds FlatBuffers replies from parsed schemas, with values drawn from a seed or with one
 * boundary value in the scalars. load() parses a folder of schemas into one parser; build() looks
 * a table up there by name, hands its definition to a TableBuilder and returns the finished bytes.
 * The builder walks the definition recursively and finishes strings, vectors and nested tables
 * before the table that points to them. One GeneratedValues serves the whole build, so each draw
 * moves the same random engine on: adding, removing or reordering a draw changes what a given seed
 * yields after it.
 */
#include "support/reply_generator.h"

#include <flatbuffers/idl.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <vector>

namespace support {

// The seed's choices, or one edge that every scalar holds.
struct GeneratedValues {
    // Still used when an edge is set: the contents of strings and the lengths of vectors are drawn
    // from it.
    std::mt19937 random;
    std::optional<ReplyGenerator::Edge> edge;
};

namespace {

namespace fb = flatbuffers;

// Bounds that keep one reply small: nesting depth and the length of a long vector or string.
constexpr int kMaxDepth = 3;
constexpr std::size_t kLongVector = 40;
constexpr std::size_t kLongString = 300;

using Random = std::mt19937;
using Values = GeneratedValues;

// An index from 0 to count - 1. The count must be at least 1, because 0 - 1 would wrap to the
// largest size_t.
std::size_t pick(Random& random, std::size_t count) {
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
}

// With 70 percent, the draws 0 to 69 of the 100 possible ones give true.
bool chance(Random& random, int percent) { return static_cast<int>(pick(random, 100)) < percent; }

struct IntegerRange {
    std::int64_t low = 0;
    std::int64_t high = 0;
};

// What an integer type holds; the unsigned 64-bit edges are written as their bit patterns, so -1
// is its maximum. Empty for the types that are no integer.
std::optional<IntegerRange> rangeOf(fb::BaseType type) {
    switch (type) {
        case fb::BASE_TYPE_CHAR:
            return IntegerRange{INT8_MIN, INT8_MAX};
        case fb::BASE_TYPE_UTYPE:
        case fb::BASE_TYPE_UCHAR:
            return IntegerRange{0, UINT8_MAX};
        case fb::BASE_TYPE_SHORT:
            return IntegerRange{INT16_MIN, INT16_MAX};
        case fb::BASE_TYPE_USHORT:
            return IntegerRange{0, UINT16_MAX};
        case fb::BASE_TYPE_INT:
            return IntegerRange{INT32_MIN, INT32_MAX};
        case fb::BASE_TYPE_UINT:
            return IntegerRange{0, UINT32_MAX};
        case fb::BASE_TYPE_LONG:
        case fb::BASE_TYPE_ULONG:
            return IntegerRange{INT64_MIN, INT64_MAX};
        default:
            return std::nullopt;
    }
}

// An integer the field's type can hold: the edges, the small numbers indices and counts take,
// and numbers a little past what a table or an enumeration could mean.
std::int64_t integerFor(fb::BaseType type, Random& random) {
    // Bool is handled before rangeOf, which has no range for it and would make each one 0.
    if (type == fb::BASE_TYPE_BOOL) return static_cast<std::int64_t>(pick(random, 3));  // 2 is no bool
    const std::optional<IntegerRange> range = rangeOf(type);
    if (!range) return 0;
    const auto [low, high] = *range;
    const std::int64_t candidates[] = {0, 1, -1, 2, 3, 5, 7, 10, 99, 100, 128, 255, 256, 1000, 65535, 99999,
                                       -2, -100, low, high, high - 1, low + 1};
    // Draws again until a candidate fits. This ends because 0 lies in each range: for an unsigned
    // byte, -1 and 256 are rejected, while 255 and high - 1 = 254 pass.
    for (;;) {
        const std::int64_t value = candidates[pick(random, std::size(candidates))];
        if (value >= low && value <= high) return value;
    }
}

// The edge an integer type holds; the float-only edges give the nearest integer ones.
std::int64_t integerEdge(fb::BaseType type, ReplyGenerator::Edge edge) {
    using Edge = ReplyGenerator::Edge;
    // Bool has just three outcomes here: zero gives 0, one gives 1, and the other edges give 2,
    // which is neither.
    if (type == fb::BASE_TYPE_BOOL) return edge == Edge::Zero ? 0 : edge == Edge::One ? 1 : 2;
    const std::optional<IntegerRange> range = rangeOf(type);
    if (!range) return 0;
    switch (edge) {
        case Edge::Zero:
        case Edge::NotANumber:
            return 0;
        case Edge::One:
            return 1;
        // Not checked against the range: writeScalar keeps the low bytes, so an unsigned byte
        // receives 0xff, which reads as 255.
        case Edge::MinusOne:
            return -1;
        case Edge::Lowest:
        case Edge::MinusInfinity:
            return range->low;
        case Edge::Highest:
        case Edge::Infinity:
            return range->high;
    }
    return 0;
}

// Instantiated for the field's own width, so that Lowest and Highest are the limits of float in a
// float field and not those of double.
template <class Float>
Float floatEdge(ReplyGenerator::Edge edge) {
    using Edge = ReplyGenerator::Edge;
    using Limits = std::numeric_limits<Float>;
    switch (edge) {
        case Edge::Zero:
            return 0;
        case Edge::One:
            return 1;
        case Edge::MinusOne:
            return -1;
        case Edge::Lowest:
            return Limits::lowest();
        case Edge::Highest:
            return Limits::max();
        case Edge::NotANumber:
            return Limits::quiet_NaN();
        case Edge::Infinity:
            return Limits::infinity();
        case Edge::MinusInfinity:
            return -Limits::infinity();
    }
    return 0;
}

// The list suits both widths: 3.4e38 is just below the largest float, and 1e-40 becomes a
// subnormal one when writeScalar narrows it.
double floatFor(Random& random) {
    const double candidates[] = {0.0, 1.0, -1.0, 0.5, 100.0, 1e9, -1e9, 3.4e38, -3.4e38, 1e-40,
                                 std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()};
    return candidates[pick(random, std::size(candidates))];
}

// Mixes empty, overlong and ordinary text with bytes that trouble careless readers: an embedded
// zero, printf conversions, and bytes that are not valid UTF-8. The FlatBuffers verifier checks a
// string's bounds and terminator, not its encoding, so these pass.
std::string textFor(Random& random) {
    switch (pick(random, 7)) {
        case 0: return "";
        case 1: return std::string(kLongString, 'x');
        // The explicit length keeps the zero byte and the b after it; without it the string would
        // end at "a".
        case 2: return std::string("a\0b", 3);
        case 3: return "%s%n%d%%";
        case 4: return "\xff\xfe\xc0\x80";
        case 5: return "[255000000]|,;\"\\";
        default: return std::to_string(pick(random, 100));
    }
}

// One draw in four gives an empty vector, one in four a long one, and the rest give one to three
// elements.
std::size_t vectorLength(Random& random) {
    switch (pick(random, 4)) {
        case 0: return 0;
        case 1: return kLongVector;
        default: return 1 + pick(random, 3);
    }
}

// The little-endian bytes of a scalar of that type.
void writeScalar(fb::BaseType type, Values& values, std::uint8_t* at) {
    if (type == fb::BASE_TYPE_FLOAT) {
        // Both branches end as a float before the copy, so that sizeof value is the four bytes the
        // field has room for.
        const auto value =
            values.edge ? floatEdge<float>(*values.edge) : static_cast<float>(floatFor(values.random));
        std::memcpy(at, &value, sizeof value);
        return;
    }
    if (type == fb::BASE_TYPE_DOUBLE) {
        const double value = values.edge ? floatEdge<double>(*values.edge) : floatFor(values.random);
        std::memcpy(at, &value, sizeof value);
        return;
    }
    const std::int64_t value =
        values.edge ? integerEdge(type, *values.edge) : integerFor(type, values.random);
    // Shifting the unsigned form keeps the two's complement pattern and cuts it to the type's
    // width: -2 in a short is written as fe ff.
    for (std::size_t i = 0; i < fb::SizeOf(type); ++i)
        at[i] = static_cast<std::uint8_t>(static_cast<std::uint64_t>(value) >> (8 * i));
}

// A struct's bytes: each field at its offset, padding zero.
std::vector<std::uint8_t> structBytes(const fb::StructDef& def, Values& values) {
    // Starts as zeros because the gaps between fields are never written afterwards.
    std::vector<std::uint8_t> bytes(def.bytesize, 0);
    for (const fb::FieldDef* field : def.fields.vec) {
        const fb::Type& type = field->value.type;
        std::uint8_t* at = bytes.data() + field->value.offset;
        if (type.base_type == fb::BASE_TYPE_STRUCT) {
            const std::vector<std::uint8_t> inner = structBytes(*type.struct_def, values);
            std::copy(inner.begin(), inner.end(), at);
        } else if (type.base_type == fb::BASE_TYPE_ARRAY) {
            const fb::Type element = type.VectorType();
            const std::size_t size = element.base_type == fb::BASE_TYPE_STRUCT ? element.struct_def->bytesize
                                                                               : fb::SizeOf(element.base_type);
            // Elements of a fixed-length array lie back to back from the field's offset: three
            // ints start at 0, 4 and 8 bytes from it.
            for (std::uint16_t i = 0; i < type.fixed_length; ++i) {
                if (element.base_type == fb::BASE_TYPE_STRUCT) {
                    const std::vector<std::uint8_t> inner = structBytes(*element.struct_def, values);
                    std::copy(inner.begin(), inner.end(), at + i * size);
                } else {
                    writeScalar(element.base_type, values, at + i * size);
                }
            }
        } else {
            writeScalar(type.base_type, values, at);
        }
    }
    return bytes;
}

class TableBuilder {
public:
    // Keeps references only, and random is the engine inside values, so both arguments must
    // outlive the builder.
    TableBuilder(fb::FlatBufferBuilder& fbb, Values& values)
        : fbb(fbb), values(values), random(values.random) {}

    // Returns the finished table's offset in the builder. Depth is 0 for the root. Nested tables
    // are built with no firstField, so the forced value reaches the root alone.
    fb::uoffset_t table(const fb::StructDef& def, int depth, std::optional<std::int64_t> firstField) {
        // Out-of-line values first: a table is built after what it points to.
        struct Placed {
            const fb::FieldDef* field;
            fb::uoffset_t offset;
        };
        std::vector<Placed> offsets;
        std::vector<const fb::FieldDef*> inline_;
        for (const fb::FieldDef* field : def.fields.vec) {
            // Checked before firstField, so a deprecated field 0 stays absent even when a value is
            // given for it.
            if (field->deprecated) continue;
            const bool first = field->value.offset == fb::FieldIndexToOffset(0);
            // Taken before the presence draw below, which makes the field certain to be there. If
            // field 0 is not a scalar, firstField has no effect.
            if (first && firstField && fb::IsScalar(field->value.type.base_type)) {
                inline_.push_back(field);
                continue;
            }
            // At an edge every field is there, so that each one meets it.
            if (!field->IsRequired() && !values.edge && !chance(random, 70)) continue;
            const fb::Type& type = field->value.type;
            switch (type.base_type) {
                case fb::BASE_TYPE_STRING:
                    offsets.push_back({field, string()});
                    break;
                case fb::BASE_TYPE_VECTOR:
                    offsets.push_back({field, vector(type.VectorType(), depth)});
                    break;
                case fb::BASE_TYPE_STRUCT:
                    // A fixed struct is stored inside the table itself, so its bytes have to wait
                    // until the table is open. A nested table is finished now.
                    if (type.struct_def->fixed) {
                        // A required table is built even past the depth limit, because the
                        // verifier rejects a buffer that lacks it.
                        inline_.push_back(field);
                    } else if (depth < kMaxDepth || field->IsRequired()) {
                        offsets.push_back({field, table(*type.struct_def, depth + 1, std::nullopt)});
                    }
                    break;
                case fb::BASE_TYPE_UNION:
                case fb::BASE_TYPE_UTYPE:
                    break;  // left out: no union member is read unchecked
                default:
                    inline_.push_back(field);
                    break;
            }
        }
        // From here until EndTable no string, vector or other table may be started, as the builder
        // does not allow nesting.
        const fb::uoffset_t start = fbb.StartTable();
        for (const Placed& placed : offsets)
            fbb.AddOffset(placed.field->value.offset, fb::Offset<void>(placed.offset));
        for (const fb::FieldDef* field : inline_) {
            const fb::Type& type = field->value.type;
            const bool first = field->value.offset == fb::FieldIndexToOffset(0);
            if (type.base_type == fb::BASE_TYPE_STRUCT) {
                const std::vector<std::uint8_t> bytes = structBytes(*type.struct_def, values);
                // The builder grows downwards, so the padding goes in before the bytes. GetSize
                // after the push is then the struct's position, which AddStructOffset records for
                // the field.
                fbb.Align(type.struct_def->minalign);
                fbb.PushBytes(bytes.data(), bytes.size());
                fbb.AddStructOffset(field->value.offset, fbb.GetSize());
            } else if (first && firstField) {
                scalar(field->value.offset, type.base_type, *firstField);
            } else {
                scalar(field->value.offset, type.base_type, std::nullopt);
            }
        }
        return fbb.EndTable(start);
    }

private:
    fb::uoffset_t string() {
        const std::string text = textFor(random);
        return fbb.CreateString(text.data(), text.size()).o;
    }

    fb::uoffset_t vector(const fb::Type& element, int depth) {
        // Drawn before the element type is looked at, and so also when an edge is set: an edge
        // fixes values, not lengths.
        std::size_t length = vectorLength(random);
        if (element.base_type == fb::BASE_TYPE_STRING ||
            (element.base_type == fb::BASE_TYPE_STRUCT && !element.struct_def->fixed)) {
            // At depth 3 and below, a drawn length of 40 becomes 1 and 0 stays 0. Without this,
            // long vectors of tables would multiply at each level.
            if (depth >= kMaxDepth) length = std::min<std::size_t>(length, 1);
            // The items are finished first and their offsets collected, because none of them may
            // be built while the vector is open.
            std::vector<fb::Offset<void>> items;
            for (std::size_t i = 0; i < length; ++i) {
                items.emplace_back(element.base_type == fb::BASE_TYPE_STRING
                                       ? string()
                                       : table(*element.struct_def, depth + 1, std::nullopt));
            }
            return fbb.CreateVector(items).o;
        }
        if (element.base_type == fb::BASE_TYPE_STRUCT) {
            const fb::StructDef& def = *element.struct_def;
            // Has to come before StartVector, so that the padding lands where the elements, and
            // not the length in front of them, end up aligned to the struct.
            fbb.ForceVectorAlignment(length, def.bytesize, def.minalign);
            fbb.StartVector(length, def.bytesize);
            for (std::size_t i = 0; i < length; ++i) {
                const std::vector<std::uint8_t> bytes = structBytes(def, values);
                // The vector fills from its end towards its start, so the first struct made
                // becomes the last element.
                fbb.PushBytes(bytes.data(), bytes.size());
            }
            return fbb.EndVector(length);
        }
        if (!fb::IsScalar(element.base_type)) return fbb.CreateVector(std::vector<fb::Offset<void>>{}).o;
        const std::size_t size = fb::SizeOf(element.base_type);
        fbb.StartVector(length, size);
        // One scratch buffer serves all elements; writeScalar overwrites its full width each time.
        std::vector<std::uint8_t> bytes(size);
        for (std::size_t i = 0; i < length; ++i) {
            writeScalar(element.base_type, values, bytes.data());
            fbb.PushBytes(bytes.data(), size);
        }
        return fbb.EndVector(length);
    }

    // Added even when it equals the default, so that a present zero reaches the reader too.
    void scalar(fb::voffset_t field, fb::BaseType type, std::optional<std::int64_t> forced) {
        // Eight bytes hold the widest scalar; just the first SizeOf(type) of them are pushed.
        std::uint8_t bytes[8] = {};
        if (forced) {
            // Cut to the field's width like the other integers: 300 forced into an unsigned byte
            // leaves 0x2c, which is 44.
            for (std::size_t i = 0; i < fb::SizeOf(type); ++i)
                bytes[i] = static_cast<std::uint8_t>(static_cast<std::uint64_t>(*forced) >> (8 * i));
        } else {
            writeScalar(type, values, bytes);
        }
        const std::size_t size = fb::SizeOf(type);
        fbb.Align(size);
        fbb.PushBytes(bytes, size);
        // Records where the pushed bytes begin. AddElement is not used, since by default it drops
        // a value equal to the field's default.
        fbb.AddStructOffset(field, fbb.GetSize());
    }

    fb::FlatBufferBuilder& fbb;
    Values& values;
    Random& random;
};

// Binary mode keeps the bytes as they are. An empty file gives an empty string, which differs from
// the nullopt of one that cannot be opened.
std::optional<std::string> readText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

// This and the special members below are defined here because unique_ptr needs the complete Parser
// type to destroy it, and the header only declares that type.
ReplyGenerator::ReplyGenerator() : parser_(std::make_unique<fb::Parser>()) {}
ReplyGenerator::ReplyGenerator(ReplyGenerator&&) noexcept = default;
ReplyGenerator& ReplyGenerator::operator=(ReplyGenerator&&) noexcept = default;
ReplyGenerator::~ReplyGenerator() = default;

std::optional<ReplyGenerator> ReplyGenerator::load(const std::string& schemaDir, std::string& error) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    // A folder that cannot be opened sets ec and yields no entries instead of throwing. Subfolders
    // are not searched.
    for (const auto& entry : std::filesystem::directory_iterator(schemaDir, ec))
        if (entry.path().extension() == ".fbs") files.push_back(entry.path());
    if (ec || files.empty()) {
        error = "no schema files in " + schemaDir;
        return std::nullopt;
    }
    // Directory order is unspecified; sorting makes the parse order, and with it the first error
    // reported, the same on each run.
    std::sort(files.begin(), files.end());
    ReplyGenerator generator;
    // The parser walks the include paths until it meets the null pointer, so that must stay last.
    const char* includes[] = {schemaDir.c_str(), nullptr};
    for (const std::filesystem::path& file : files) {
        const std::optional<std::string> text = readText(file);
        // One parser takes all files in turn, which gathers their definitions in the structs_ that
        // table() searches.
        if (!text || !generator.parser_->Parse(text->c_str(), includes, file.string().c_str())) {
            error = text ? generator.parser_->error_ : "cannot read " + file.string();
            return std::nullopt;
        }
    }
    return generator;
}

const fb::StructDef* ReplyGenerator::table(std::string_view name) const {
    // Fixed structs are passed over, since they cannot be the root of a buffer. If two namespaces
    // share a table name, the first definition in the list wins.
    for (const fb::StructDef* def : parser_->structs_.vec)
        if (!def->fixed && def->name == name) return def;
    return nullptr;
}

std::string ReplyGenerator::generate(std::string_view name, std::uint32_t seed,
                                     std::optional<std::int64_t> firstField) const {
    // The engine's sequence is set by the standard, but the distribution's is not, so a seed
    // repeats its reply only with the same standard library.
    return build(name, Values{Random(seed), std::nullopt}, firstField);
}

std::string ReplyGenerator::generateEdge(std::string_view name, Edge edge,
                                         std::optional<std::int64_t> firstField) const {
    // The edge's own number is the seed, 4 for Highest, so repeated calls give the same strings
    // and vector lengths.
    return build(name, Values{Random(static_cast<std::uint32_t>(edge)), edge}, firstField);
}

std::string ReplyGenerator::build(std::string_view name, GeneratedValues values,
                                  std::optional<std::int64_t> firstField) const {
    const fb::StructDef* def = table(name);
    // An unknown table name gives an empty string, which no finished buffer can be.
    if (def == nullptr) return {};
    fb::FlatBufferBuilder fbb(256);
    TableBuilder builder(fbb, values);
    fbb.Finish(fb::Offset<void>(builder.table(*def, 0, firstField)));
    // Copies the bytes out before the builder frees them; passing the size keeps the zero bytes
    // among them.
    return {reinterpret_cast<const char*>(fbb.GetBufferPointer()), fbb.GetSize()};
}

}  // namespace support
