#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace flatbuffers {
class Parser;
}
namespace reflection {
struct Object;
struct Schema;
}  // namespace reflection

// The message schema as the data folder's "schema/" holds it: the same files the game is built
// from. Request bodies are verified against their table by name, and fixture replies are built
// from JSON with it. Tables are named without their namespace.
class MessageSchema {
public:
    // Empty, with the reason in error, when the folder holds no schema file or one does not parse,
    // or when two namespaces declare a table of the same name.
    static std::optional<MessageSchema> load(const std::filesystem::path& dir, std::string& error);

    MessageSchema(MessageSchema&&) noexcept;
    MessageSchema& operator=(MessageSchema&&) noexcept;
    ~MessageSchema();

    bool hasTable(std::string_view name) const;
    // The whole body walked by the verifier with its default limits. Safe from any thread.
    bool verify(std::string_view table, std::string_view body) const;
    // A finished buffer of the table from a JSON object; empty, with the parser's reason in error,
    // when the JSON does not fit the table. Not thread-safe: fixtures are built at start-up.
    std::optional<std::string> build(std::string_view table, const std::string& json, std::string& error);

private:
    MessageSchema();

    std::unique_ptr<flatbuffers::Parser> parser_;
    std::vector<std::uint8_t> binarySchema_;
    // Short table name to its reflection record inside binarySchema_.
    std::map<std::string, const reflection::Object*, std::less<>> tables_;
};
