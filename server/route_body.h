#pragma once
#include <flatbuffers/flatbuffers.h>

#include <string>
#include <utility>

#include "common_generated.h"
#include "route_table.h"

namespace route_body {

// The request's table; the route verified the body against it before its handler runs.
template <class Table>
const Table* of(const RouteRequest& request) {
    return flatbuffers::GetRoot<Table>(request.body.data());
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

// The user index of a request's header; 0 without one.
template <class Table>
std::uint32_t userOf(const Table& body) {
    return body.header() != nullptr ? body.header()->user_index() : 0;
}

}  // namespace route_body
