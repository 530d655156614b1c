#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>

namespace flatbuffers {
class FlatBufferBuilder;
class Parser;
struct StructDef;
struct FieldDef;
struct Type;
}  // namespace flatbuffers

namespace support {

struct GeneratedValues;

// Hostile but schema-valid replies built from the game's own .fbs files: for any table, a seed
// picks for each field whether it is present and which value it holds (integers at 0, 1, -1, the
// type's extremes and small out-of-range numbers, strings empty, long or of odd bytes, vectors
// empty, short or long, nested tables likewise, to a bounded depth). The bytes always pass the
// verifier of their table; only their values are unexpected.
class ReplyGenerator {
public:
    // Empty, with the reason in error, when a schema file of the folder is missing or does not parse.
    static std::optional<ReplyGenerator> load(const std::string& schemaDir, std::string& error);

    ReplyGenerator(ReplyGenerator&&) noexcept;
    ReplyGenerator& operator=(ReplyGenerator&&) noexcept;
    ~ReplyGenerator();

    // The table of that short name, without its namespace; null when the schema has none.
    const flatbuffers::StructDef* table(std::string_view name) const;
    // A finished buffer of the table. With `firstField`, field 0 (the result code of most replies)
    // is present and holds that value, whatever the seed says.
    std::string generate(std::string_view table, std::uint32_t seed,
                         std::optional<std::int64_t> firstField = std::nullopt) const;

    // The boundary values a number of each type can hold; the float-only ones give an integer
    // field the nearest integer edge.
    enum class Edge { Zero, One, MinusOne, Lowest, Highest, NotANumber, Infinity, MinusInfinity };
    static constexpr Edge kEdges[] = {Edge::Zero,    Edge::One,        Edge::MinusOne, Edge::Lowest,
                                      Edge::Highest, Edge::NotANumber, Edge::Infinity, Edge::MinusInfinity};
    // A buffer of the table whose every field is present and whose every scalar, nested ones too,
    // holds `edge` (field 0 `firstField` when given).
    std::string generateEdge(std::string_view table, Edge edge,
                             std::optional<std::int64_t> firstField = std::nullopt) const;

private:
    ReplyGenerator();
    std::string build(std::string_view table, GeneratedValues values,
                      std::optional<std::int64_t> firstField) const;

    std::unique_ptr<flatbuffers::Parser> parser_;
};

}  // namespace support
