#include "table_pictures.h"

#include <iostream>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace {

// The route of a picture the rows name: a path on this server, or the path of a web address on
// the host this server stands in for (the player's client routes that host here).
std::string_view routePath(std::string_view address) {
    for (const std::string_view scheme : {std::string_view("http://"), std::string_view("https://")}) {
        if (!address.starts_with(scheme)) continue;
        const std::size_t slash = address.find('/', scheme.size());
        return slash == std::string_view::npos ? std::string_view() : address.substr(slash + 1);
    }
    return address;
}

}  // namespace

void addTablePictures(std::vector<Route>& list, const DataFolder& data, const TableRows& rows,
                      std::initializer_list<const char*> columns, const char* what) {
    std::set<std::string> paths;
    for (const rapidjson::Value& row : rows.rows()) {
        if (!row.IsObject()) continue;
        for (const char* column : columns) {
            const auto address = row.FindMember(column);
            if (address == row.MemberEnd() || !address->value.IsString()) continue;
            const std::string path(routePath(std::string_view(address->value.GetString(), address->value.GetStringLength())));
            if (!DataFolder::isPicturePath(path) || !paths.insert(path).second) continue;
            std::optional<std::string> picture = data.readPicture(path);
            if (!picture) {
                std::cerr << "game_server: no picture " << path << " for " << what << "\n";
                continue;
            }
            list.push_back({"GET", path, "", [reply = RouteReply{200, std::move(*picture), "image/png"}](const RouteRequest&) {
                                return std::optional<RouteReply>(reply);
                            }});
        }
    }
}
