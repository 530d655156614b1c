/*
 * Turns a JSON file of canned answers into routes. Reading checks the entries one by one and
 * builds their reply bodies with the message schema at once, so a body that does not fit is
 * reported at load time and not when a request comes in. One bad entry rejects the whole file,
 * with its position in the error. Each accepted entry can then be made into a route that repeats
 * the finished bytes, for all requests or for a limited number.
 */
#include "fixture_routes.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <system_error>

namespace {

// Uses the stored length, so a text with a NUL character inside is not cut short.
std::string textOf(const rapidjson::Value& value) { return {value.GetString(), value.GetStringLength()}; }

// A missing key is fine and leaves `out` at its default; false means the key is there with a value
// that is not a text. Callers that need the key must test for an empty result themselves.
bool optionalText(const rapidjson::Value& row, const char* key, std::string& out) {
    const auto found = row.FindMember(key);
    if (found == row.MemberEnd()) return true;
    if (!found->value.IsString()) return false;
    out = textOf(found->value);
    return true;
}

// Like optionalText, a missing key keeps the default. That lets defaults lie outside the range:
// `parameters` stays -1 when left out, though a written -1 is refused.
bool optionalInt(const rapidjson::Value& row, const char* key, int low, int high, int& out) {
    const auto found = row.FindMember(key);
    if (found == row.MemberEnd()) return true;
    if (!found->value.IsInt() || found->value.GetInt() < low || found->value.GetInt() > high) return false;
    out = found->value.GetInt();
    return true;
}

// Letters, digits and the marks of a message path; nothing that climbs or escapes.
bool isPath(std::string_view path) {
    // "v0/user/item" passes, "/v0/user/item" does not. Two dots in a row are refused anywhere, so
    // "v0/a..b" fails as well.
    if (path.empty() || path.front() == '/' || path.find("..") != std::string_view::npos) return false;
    for (const char c : path) {
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                             c == '/' || c == '_' || c == '-' || c == '.';
        if (!allowed) return false;
    }
    return true;
}

// `position` counts from 0, so the first entry is reported as "route 0".
std::optional<FixtureRoute> readEntry(const rapidjson::Value& row, std::size_t position,
                                      MessageSchema& schema, std::string& error) {
    const std::string where = "route " + std::to_string(position);
    // Must come before the lookups below, because FindMember may only be used on an object.
    if (!row.IsObject()) {
        error = where + " is not an object";
        return std::nullopt;
    }
    FixtureRoute fixture;
    std::string reply;
    if (!optionalText(row, "method", fixture.method) || !optionalText(row, "path", fixture.path) ||
        !optionalText(row, "reply", reply) || !optionalText(row, "request", fixture.requestTable) ||
        fixture.method.empty() || fixture.path.empty() || reply.empty()) {
        error = where + " needs a text \"method\", \"path\" and \"reply\"; \"request\" is a text too";
        return std::nullopt;
    }
    if (!isPath(fixture.path)) {
        error = where + ": \"" + fixture.path + "\" is not a message path";
        return std::nullopt;
    }
    // A written `times` of 0 is refused; answering without limit is asked for by leaving the key
    // out.
    if (!optionalInt(row, "status", 100, 599, fixture.status) ||
        !optionalInt(row, "times", 1, 1 << 30, fixture.times) ||
        !optionalInt(row, "parameters", 0, 64, fixture.parameters)) {
        error = where +
                ": \"status\" is a status from 100 to 599, \"times\" a count above 0 and "
                "\"parameters\" one from 0 to 64";
        return std::nullopt;
    }
    // Without a "body" the reply table is built from an empty object.
    std::string json = "{}";
    const auto body = row.FindMember("body");
    if (body != row.MemberEnd()) {
        if (!body->value.IsObject()) {
            error = where + ": \"body\" is an object";
            return std::nullopt;
        }
        // The schema takes JSON as text, so the parsed body is written out again.
        rapidjson::StringBuffer text;
        rapidjson::Writer<rapidjson::StringBuffer> writer(text);
        body->value.Accept(writer);
        json.assign(text.GetString(), text.GetSize());
    }
    std::string why;
    std::optional<std::string> built = schema.build(reply, json, why);
    if (!built) {
        error = where + ": the body is not a " + reply + ": " + why;
        return std::nullopt;
    }
    fixture.body = std::move(*built);
    return fixture;
}

}  // namespace

std::optional<std::vector<FixtureRoute>> FixtureRoutes::read(const std::filesystem::path& file,
                                                             MessageSchema& schema, std::string& error) {
    std::error_code ec;
    // A missing file is normal and gives an empty list, unlike a file that exists but cannot be
    // opened, which is an error.
    if (!std::filesystem::exists(file, ec)) return std::vector<FixtureRoute>{};
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    rapidjson::Document document;
    document.Parse(text.c_str(), text.size());
    if (document.HasParseError()) {
        error = file.string() + ": " + rapidjson::GetParseError_En(document.GetParseError()) + " at offset " +
                std::to_string(document.GetErrorOffset());
        return std::nullopt;
    }
    // The order of the tests matters: "routes" may be looked up only in an object, and indexed
    // only once it is known to be there.
    if (!document.IsObject() || !document.HasMember("routes") || !document["routes"].IsArray()) {
        error = file.string() + ": the root needs a \"routes\" array";
        return std::nullopt;
    }
    std::vector<FixtureRoute> fixtures;
    for (const rapidjson::Value& row : document["routes"].GetArray()) {
        // The size of the list so far is the entry's index, as reading stops at the first entry
        // that fails.
        std::optional<FixtureRoute> fixture = readEntry(row, fixtures.size(), schema, error);
        if (!fixture) {
            error = file.string() + ": " + error;
            return std::nullopt;
        }
        fixtures.push_back(std::move(*fixture));
    }
    return fixtures;
}

Route FixtureRoutes::routeOf(const FixtureRoute& fixture) {
    // Held by shared pointer because an atomic cannot be copied: copies of the handler then count
    // together, while another call of routeOf starts its own count.
    auto answered = std::make_shared<std::atomic<int>>(0);
    RouteReply reply{fixture.status, fixture.body, "application/octet-stream"};
    const int times = fixture.times;
    Route route{
        fixture.method, fixture.path, fixture.requestTable,
        [answered, reply = std::move(reply), times](const RouteRequest&) -> std::optional<RouteReply> {
            // fetch_add returns the count before adding, so with `times` 2 the calls see 0 and 1
            // and answer, and the third sees 2 and declines. With `times` 0 the counter is never
            // touched.
            if (times > 0 && answered->fetch_add(1) >= times) return std::nullopt;
            return reply;
        }};
    // The default of -1 becomes a range from 0 to the largest size, so any number is taken; a
    // value of 2 sets both ends to 2 and takes exactly two segments.
    route.fewestParameters = fixture.parameters < 0 ? 0 : static_cast<std::size_t>(fixture.parameters);
    route.mostParameters = fixture.parameters < 0 ? std::numeric_limits<std::size_t>::max()
                                                  : static_cast<std::size_t>(fixture.parameters);
    return route;
}
