#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The body of the load-failure alert. Every write goes through here, so the text can tell that it
// still holds the Not Found message its last write made: rows that all lack an optional column
// then skip rebuilding the same text once a row.
class LoadErrorMessage {
public:
    const std::string& text() const { return message; }
    // Whether the text is the Not Found message of this key and version, as its last write made it.
    bool holdsNotFound(std::string_view key, std::int32_t version) const {
        return notFound && notFoundVersion == version && notFoundKeySize == key.size() &&
               std::string_view(message).substr(1, key.size()) == key;
    }

    void assign(std::string text);
    // "[row][key] is failure, version N".
    void assignRow(std::int32_t rowNumber, std::string_view key, std::string_view failure, std::int32_t version);
    // "[key] is Not Found, version N": it names no row, so it is left as it is when it already
    // says that of the same key and version.
    void assignNotFound(std::string_view key, std::int32_t version);

private:
    std::string message;
    // Set only by the Not Found write, cleared by every other: the message then begins with the
    // key of this length and carries this version.
    bool notFound = false;
    std::size_t notFoundKeySize = 0;
    std::int32_t notFoundVersion = 0;
};
