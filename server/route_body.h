#pragma once
#include <flatbuffers/flatbuffers.h>

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "common_generated.h"
#include "route_table.h"

namespace route_body {

// The request's table; the route verified the body against it before its handler runs.
template <class Table>
const Table* of(const RouteRequest& request) {
    return flatbuffers::GetRoot<Table>(request.body.data());
}

// A string field of a request; empty when absent.
inline std::string_view textOf(const flatbuffers::String* text) {
    return text == nullptr ? std::string_view() : text->string_view();
}

// A finished builder as a 200 reply.
inline RouteReply reply(const flatbuffers::FlatBufferBuilder& fbb) {
    return {200, std::string(reinterpret_cast<const char*>(fbb.GetBufferPointer()), fbb.GetSize()),
            "application/octet-stream"};
}

// The reply of a message whose client hands the body on unread.
inline RouteReply unreadReply() {
    flatbuffers::FlatBufferBuilder fbb(32);
    fbb.Finish(GameWeb::Document::Protocol::Definition::Createproto_unreadReply(fbb));
    return reply(fbb);
}

// The 200 reply of the table `build(fbb)` makes.
template <class Build>
RouteReply built(Build build) {
    flatbuffers::FlatBufferBuilder fbb(256);
    fbb.Finish(build(fbb));
    return reply(fbb);
}

// The user index of a request's header; 0 without one.
template <class Table>
std::uint32_t userOf(const Table& body) {
    return body.header() != nullptr ? body.header()->user_index() : 0;
}

// A path parameter or query value written as a plain unsigned decimal; empty for anything else.
inline std::optional<std::uint32_t> decimal(const std::string& text) {
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

// The user index of a read: its first path parameter, a decimal number above 0.
inline std::optional<std::uint32_t> userOfPath(const RouteRequest& request) {
    if (request.parameters.empty()) return std::nullopt;
    const std::optional<std::uint32_t> user = decimal(request.parameters[0]);
    if (!user || *user == 0) return std::nullopt;
    return user;
}

}  // namespace route_body
