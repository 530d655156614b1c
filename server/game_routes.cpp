#include "game_routes.h"

#include <httplib.h>

#include <charconv>
#include <cstdint>
#include <optional>
#include <utility>

#include "table_replies.h"

namespace {

constexpr const char* kFlatBuffers = "application/octet-stream";

// The client writes the version in decimal and asks with "0" to get everything.
std::optional<std::int64_t> versionOf(const std::string& text) {
    std::int64_t version = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, version);
    if (error != std::errc() || stop != end) return std::nullopt;
    return version;
}

}  // namespace

void GameRoutes::install(httplib::Server& server, const DataFolder& data, std::string baseUrl) {
    server.Get(R"(/v0/gameData/table/getGameTableUpperVersion/([^/]+))",
               [&data, baseUrl](const httplib::Request& request, httplib::Response& response) {
                   const std::optional<std::int64_t> version = versionOf(request.matches[1].str());
                   if (!version) {
                       response.status = 400;
                       response.set_content("the table version is not a number", "text/plain");
                       return;
                   }
                   response.set_content(TableReplies::upperVersion(baseUrl, data.newerThan(*version)),
                                        kFlatBuffers);
               });

    // Asked without a path parameter, or with the user index when sent as a plain read.
    server.Get(R"(/v0/gameData/table/getLanguageDataTable(/[0-9]+)?)",
               [&data, baseUrl](const httplib::Request&, httplib::Response& response) {
                   response.set_content(TableReplies::languageTable(baseUrl, data.find("language")),
                                        kFlatBuffers);
               });

    // The path arrives percent-decoded; the pattern, and the folder again, allow nothing but a
    // plain file name below "tables/".
    server.Get(R"(/tables/([A-Za-z0-9_]+\.json))",
               [&data](const httplib::Request& request, httplib::Response& response) {
                   const std::optional<std::string> file = data.readFile(request.matches[1].str());
                   if (!file) {
                       response.status = 404;
                       return;
                   }
                   response.set_content(*file, "application/json");
               });
}
