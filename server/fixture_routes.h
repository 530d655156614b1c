#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "message_schema.h"
#include "route_table.h"

// A route answered from the data folder instead of by code: a chosen status and a reply built from
// JSON with the message schema, such as a status 500 with an error record.
struct FixtureRoute {
    std::string method;
    std::string path;
    std::string requestTable;  // empty: no body expected
    int status = 200;
    std::string body;  // a finished buffer of the reply table
    // Answers only its first so many requests and passes the later ones on; 0 for all of them.
    int times = 0;
    // The path segments it takes after its path, any number by default ("parameters").
    int parameters = -1;
};

// "routes.json" of the data folder: {"routes": [{"method": "GET", "path": "v0/...",
// "request": "proto_x", "status": 500, "reply": "proto_onException", "body": {"code": 3},
// "times": 1, "parameters": 1}, ...]}. Only "method", "path" and "reply" are needed. These routes come before
// the server's own, so they can stand in for them.
struct FixtureRoutes {
    static constexpr const char* kFileName = "routes.json";

    // No file: no fixtures. Empty, with the reason in error, for a malformed file or an entry whose
    // tables are unknown or whose body does not fit its reply table.
    static std::optional<std::vector<FixtureRoute>> read(const std::filesystem::path& file,
                                                         MessageSchema& schema, std::string& error);
    // The route that answers as the fixture says. Its count of answers is its own.
    static Route routeOf(const FixtureRoute& fixture);
};
