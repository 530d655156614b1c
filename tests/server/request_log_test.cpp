/*
 * Checks the text that the request log makes of a request and its response: method, path,
 * parameters, status and body size on one line. The requests and responses are built by hand, so
 * no server runs. Most tests compare the line from format() exactly, and the last one checks what
 * write() puts on a stream.
 */
#include "request_log.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <sstream>
#include <string>

namespace {

httplib::Request request(std::string path, httplib::Params params = {}) {
    httplib::Request r;
    r.method = "GET";
    r.path = std::move(path);
    r.params = std::move(params);
    return r;
}

httplib::Response response(int status, std::string body) {
    httplib::Response r;
    r.status = status;
    r.body = std::move(body);
    return r;
}

TEST(RequestLogTest, SecretValuesAreHiddenWhateverTheirSpelling) {
    const std::string line = RequestLog::format(
        request("/v0/a/7",
                {{"useridx", "7"}, {"loginToken", "555"}, {"LOGINTOKEN", "556"}, {"agent", "557"}}),
        response(200, "abc"));
    // httplib keeps parameters in a sorted multimap, so capitals come first whatever order the
    // request gave them in.
    EXPECT_EQ(
        line,
        "GET /v0/a/7 LOGINTOKEN=(hidden) agent=(hidden) loginToken=(hidden) useridx=7 -> 200 (3 bytes)");
}

TEST(RequestLogTest, AccountIdOfTheResourceReadIsHidden) {
    // The id is hidden in its encoded form. An empty id leaves nothing to hide, and the /v0 path
    // below stays readable.
    EXPECT_EQ(RequestLog::format(request("/v6/user/resource/acc%20one"), response(200, "ab")),
              "GET /v6/user/resource/(hidden) -> 200 (2 bytes)");
    EXPECT_EQ(RequestLog::format(request("/v6/user/resource/"), response(404, "")),
              "GET /v6/user/resource/ -> 404 (0 bytes)");
    EXPECT_EQ(RequestLog::format(request("/v0/user/resource/tutorial"), response(200, "")),
              "GET /v0/user/resource/tutorial -> 200 (0 bytes)");
}

TEST(RequestLogTest, BytesATerminalActsOnAreEscaped) {
    struct Case {
        std::string path;
        std::string logged;
    };
    // The backslash is escaped too, so a path with the typed text "\x0a" cannot look like an
    // escaped newline. The last path needs its explicit length of 4, or the string would end at
    // the zero byte.
    const Case cases[] = {
        {"/a\nb", "/a\\x0ab"},       {"/a\rb", "/a\\x0db"},        {"/a\x1b[2Jb", "/a\\x1b[2Jb"},
        {"/a\\x0ab", "/a\\x5cx0ab"}, {"/\xC3\xA9", "/\\xc3\\xa9"}, {std::string("/a\0b", 4), "/a\\x00b"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RequestLog::format(request(c.path), response(404, "")),
                  "GET " + c.logged + " -> 404 (0 bytes)");
    }
    EXPECT_EQ(RequestLog::format(request("/x", {{"country", "e\nn"}}), response(200, "")),
              "GET /x country=e\\x0an -> 200 (0 bytes)");
}

TEST(RequestLogTest, LongPathsAreCut) {
    const std::string line = RequestLog::format(request("/" + std::string(2000, 'a')), response(404, ""));
    // The cut keeps 512 characters, the slash and 511 letters, before the dots.
    EXPECT_EQ(line, "GET /" + std::string(511, 'a') + "... -> 404 (0 bytes)");
}

TEST(RequestLogTest, WriteEndsEachLine) {
    std::ostringstream out;
    RequestLog log(out);
    log.write(request("/a"), response(200, "x"));
    log.write(request("/b"), response(404, ""));
    EXPECT_EQ(out.str(), "GET /a -> 200 (1 bytes)\nGET /b -> 404 (0 bytes)\n");
}

}  // namespace
