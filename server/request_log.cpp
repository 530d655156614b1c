#include "request_log.h"

#include <httplib.h>

#include <array>
#include <cctype>
#include <string_view>

namespace {

// Longer texts are cut; a request line is at most a few hundred bytes in normal use.
constexpr std::size_t kLongestText = 512;
constexpr std::array<std::string_view, 2> kSecretKeys = {"loginToken", "agent"};
// Reads whose path part is the player's account id; the part is logged as "(hidden)".
constexpr std::array<std::string_view, 1> kAccountIdPaths = {"/v6/user/resource/"};

// The path with the account id of an account read left out.
std::string_view loggedPath(std::string_view path, bool& accountHidden) {
    for (const std::string_view prefix : kAccountIdPaths) {
        if (path.size() > prefix.size() && path.substr(0, prefix.size()) == prefix) {
            accountHidden = true;
            return path.substr(0, prefix.size());
        }
    }
    accountHidden = false;
    return path;
}

void appendPrintable(std::string& line, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    const bool cut = text.size() > kLongestText;
    for (const char c : text.substr(0, kLongestText)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7f || c == '\\') {
            line += "\\x";
            line += kHex[byte >> 4];
            line += kHex[byte & 0x0f];
        } else {
            line += c;
        }
    }
    if (cut) line += "...";
}

// Matched without regard to case: a differently spelt key must not slip its value into the log.
bool isSecret(std::string_view key) {
    for (const std::string_view secret : kSecretKeys) {
        if (key.size() != secret.size()) continue;
        bool same = true;
        for (std::size_t i = 0; i < key.size() && same; ++i) {
            same = std::tolower(static_cast<unsigned char>(key[i])) ==
                   std::tolower(static_cast<unsigned char>(secret[i]));
        }
        if (same) return true;
    }
    return false;
}

}  // namespace

void RequestLog::write(const httplib::Request& request, const httplib::Response& response) {
    // One insertion for the whole line: on an unbuffered stream each insertion is its own write,
    // and another thread's text must not land between a line and its end.
    const std::string line = format(request, response) + '\n';
    std::lock_guard lock(mutex_);
    out_ << line << std::flush;
}

std::string RequestLog::format(const httplib::Request& request, const httplib::Response& response) {
    std::string line;
    appendPrintable(line, request.method);
    line += ' ';
    bool accountHidden = false;
    appendPrintable(line, loggedPath(request.path, accountHidden));
    if (accountHidden) line += "(hidden)";
    for (const auto& [key, value] : request.params) {
        line += ' ';
        appendPrintable(line, key);
        line += '=';
        if (isSecret(key)) {
            line += "(hidden)";
        } else {
            appendPrintable(line, value);
        }
    }
    line += " -> ";
    line += std::to_string(response.status);
    line += " (";
    line += std::to_string(response.body.size());
    line += " bytes)";
    return line;
}

std::string RequestLog::printable(std::string_view text) {
    std::string line;
    appendPrintable(line, text);
    return line;
}

void RequestLog::note(const std::string& line) {
    const std::lock_guard<std::mutex> lock(mutex_);
    out_ << line << '\n';
    out_.flush();
}
