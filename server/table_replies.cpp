/*
 * Builds the FlatBuffers replies that tell the client which table files exist and where to
 * download them. Both queries make their entries through the same helper, which joins the base
 * address, the file route and the file name, and both end by copying the finished buffer into a
 * string.
 */
#include "table_replies.h"

#include <flatbuffers/flatbuffers.h>

#include "game_data_generated.h"

namespace proto = GameWeb::Document::Protocol::Definition;

namespace {

flatbuffers::Offset<proto::proto_gameTableInfo> entryOffset(flatbuffers::FlatBufferBuilder& fbb,
                                                            std::string_view baseUrl,
                                                            const TableEntry& entry) {
    const std::string url = TableReplies::downloadUrl(baseUrl, entry);
    return proto::Createproto_gameTableInfoDirect(fbb, entry.version, entry.name.c_str(), url.c_str());
}

// Copies the bytes out because the builder owns the buffer and is destroyed when the caller
// returns. Finish must have been called first.
std::string finished(flatbuffers::FlatBufferBuilder& fbb) {
    return {reinterpret_cast<const char*>(fbb.GetBufferPointer()), fbb.GetSize()};
}

}  // namespace

std::string TableReplies::downloadUrl(std::string_view baseUrl, const TableEntry& entry) {
    // The parts are joined as they stand, so baseUrl must end in a slash; the file "a.json" adds
    // "tables/a.json".
    std::string url(baseUrl);
    url.append(kFileRoute).append(entry.file);
    return url;
}

std::string TableReplies::upperVersion(std::string_view baseUrl, const std::vector<TableEntry>& tables) {
    flatbuffers::FlatBufferBuilder fbb;
    std::vector<flatbuffers::Offset<proto::proto_gameTableInfo>> entries;
    entries.reserve(tables.size());
    // The entries are written before the root table, since FlatBuffers cannot build one table
    // inside another.
    for (const TableEntry& entry : tables) entries.push_back(entryOffset(fbb, baseUrl, entry));
    fbb.Finish(proto::Createproto_getGameTableUpperVersionDirect(fbb, &entries));
    return finished(fbb);
}

std::string TableReplies::languageTable(std::string_view baseUrl, const TableEntry* language) {
    flatbuffers::FlatBufferBuilder fbb;
    // A null offset leaves the field out of the message, so the client sees no entry.
    const auto entry = language != nullptr ? entryOffset(fbb, baseUrl, *language)
                                           : flatbuffers::Offset<proto::proto_gameTableInfo>();
    fbb.Finish(proto::Createproto_getLanguageDataTable(fbb, entry));
    return finished(fbb);
}
