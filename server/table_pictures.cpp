#include "table_pictures.h"

#include <iostream>
#include <optional>
#include <set>
#include <string>

void addTablePictures(std::vector<Route>& list, const DataFolder& data, const TableRows& rows,
                      std::initializer_list<const char*> columns, const char* what) {
    std::set<std::string> paths;
    for (const rapidjson::Value& row : rows.rows()) {
        if (!row.IsObject()) continue;
        for (const char* column : columns) {
            const auto address = row.FindMember(column);
            if (address == row.MemberEnd() || !address->value.IsString()) continue;
            const std::string path(address->value.GetString(), address->value.GetStringLength());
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
