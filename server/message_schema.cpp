/*
 * Loads a folder of FlatBuffers schema files into one parser, then checks binary messages and
 * builds them from JSON by a table's short name. Loading also turns the schema into its binary
 * reflection form and indexes the tables in it. Verifying reads just that stored form, while
 * building changes the parser's state, which is why the two differ in thread use. The index points
 * into the stored bytes, so these must stay unchanged once it is filled.
 */
#include "message_schema.h"

#include <flatbuffers/idl.h>
#include <flatbuffers/reflection.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

namespace {

// An empty file gives an empty text, not a failure; nothing is returned when the file does not
// open or the stream breaks while reading.
std::optional<std::string> readText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return std::nullopt;
    return text;
}

// "A.B.Item" becomes "Item"; a name without a dot is kept whole.
std::string shortName(std::string_view qualified) {
    const std::size_t dot = qualified.rfind('.');
    return std::string(dot == std::string_view::npos ? qualified : qualified.substr(dot + 1));
}

}  // namespace

// These members are defined here because the header only declares Parser, and unique_ptr needs the
// full type to delete it.
MessageSchema::MessageSchema() : parser_(std::make_unique<flatbuffers::Parser>()) {}
MessageSchema::MessageSchema(MessageSchema&&) noexcept = default;
MessageSchema& MessageSchema::operator=(MessageSchema&&) noexcept = default;
MessageSchema::~MessageSchema() = default;

std::optional<MessageSchema> MessageSchema::load(const std::filesystem::path& dir, std::string& error) {
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        if (entry.is_regular_file(ec) && entry.path().extension() == ".fbs") files.push_back(entry.path());
    }
    if (ec || files.empty()) {
        error = "no schema files in " + dir.string();
        return std::nullopt;
    }
    // Directory order is unspecified; sorting makes the parse order, and so the first error
    // reported, the same on each run.
    std::sort(files.begin(), files.end());

    MessageSchema schema;
    const std::string includeDir = dir.string();
    // The parser expects the include list to end with a null pointer.
    const char* includes[] = {includeDir.c_str(), nullptr};
    for (const std::filesystem::path& file : files) {
        const std::optional<std::string> text = readText(file);
        if (!text) {
            error = "cannot read " + file.string();
            return std::nullopt;
        }
        if (!schema.parser_->Parse(text->c_str(), includes, file.string().c_str())) {
            error = schema.parser_->error_;
            return std::nullopt;
        }
    }
    schema.parser_->Serialize();
    const flatbuffers::FlatBufferBuilder& built = schema.parser_->builder_;
    // Serialize leaves its result in the parser's builder, which build() clears, so the bytes are
    // copied out. The pointers in tables_ survive a move of the schema, since moving a vector
    // hands over its storage.
    schema.binarySchema_.assign(built.GetBufferPointer(), built.GetBufferPointer() + built.GetSize());
    const reflection::Schema* reflected = reflection::GetSchema(schema.binarySchema_.data());
    for (const reflection::Object* object : *reflected->objects()) {
        // A struct cannot be the root of a message, so tables alone are indexed.
        if (object->is_struct()) continue;
        const std::string name = shortName(object->name()->string_view());
        if (!schema.tables_.emplace(name, object).second) {
            error = "two tables are named " + name;
            return std::nullopt;
        }
    }
    return schema;
}

bool MessageSchema::hasTable(std::string_view name) const { return tables_.find(name) != tables_.end(); }

bool MessageSchema::verify(std::string_view table, std::string_view body) const {
    const auto found = tables_.find(table);
    if (found == tables_.end()) return false;
    // The verifier checks alignment from the buffer start; the request's own bytes may lie
    // anywhere, so they are checked in a copy that starts where a table may.
    std::vector<std::uint64_t> aligned((body.size() + sizeof(std::uint64_t) - 1) / sizeof(std::uint64_t));
    // A body of 13 bytes takes two 8-byte words; the three bytes of padding stay out of the check,
    // which is given the body's own size.
    std::copy(body.begin(), body.end(), reinterpret_cast<char*>(aligned.data()));
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(aligned.data());
    // A body shorter than the root offset has nothing to read, and the verifier asserts on sizes
    // at or over its maximum.
    if (body.size() < sizeof(flatbuffers::uoffset_t) || body.size() >= FLATBUFFERS_MAX_BUFFER_SIZE)
        return false;
    // The schema-driven verifier reads the root table without checking the root offset first.
    const flatbuffers::Verifier rootCheck(bytes, body.size());
    if (rootCheck.VerifyOffset(0) == 0) return false;
    return flatbuffers::Verify(*reflection::GetSchema(binarySchema_.data()), *found->second, bytes,
                               body.size());
}

std::optional<std::string> MessageSchema::build(std::string_view table, const std::string& json,
                                                std::string& error) {
    const auto found = tables_.find(table);
    if (found == tables_.end()) {
        error = "no table named " + std::string(table);
        return std::nullopt;
    }
    // The parser knows tables by their full name, so it is taken from the reflection record
    // instead of the short name passed in.
    if (!parser_->SetRootType(found->second->name()->c_str())) {
        error = parser_->error_;
        return std::nullopt;
    }
    // Drops what loading or an earlier build left in the shared builder; the copy in binarySchema_
    // is not affected.
    parser_->builder_.Clear();
    if (!parser_->ParseJson(json.c_str())) {
        error = parser_->error_;
        return std::nullopt;
    }
    const flatbuffers::FlatBufferBuilder& built = parser_->builder_;
    // Copied with its length, as the binary message may contain zero bytes and the next build
    // reuses the buffer.
    return std::string(reinterpret_cast<const char*>(built.GetBufferPointer()), built.GetSize());
}
