#pragma once
#include <mutex>
#include <ostream>
#include <string>
#include <string_view>

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

// One line per answered request. The query string carries the login token, and the agent value
// is that token mixed with a constant of the build, so both values are left out, as is the
// account id that the resource read carries in its path.
class RequestLog {
public:
    explicit RequestLog(std::ostream& out) : out_(out) {}

    // Called from the server's worker threads.
    void write(const httplib::Request& request, const httplib::Response& response);
    // One line of a route's own, such as a player's report; the caller makes its texts printable.
    void note(const std::string& line);

    // Method, path, query values (secret ones hidden), status and body size. Bytes a terminal
    // could act on are written as \xNN, so a crafted path cannot forge or break lines.
    static std::string format(const httplib::Request& request, const httplib::Response& response);
    // The text as the log writes it: such bytes as \xNN, a long text cut.
    static std::string printable(std::string_view text);

private:
    std::mutex mutex_;
    std::ostream& out_;
};
