#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/game_manager.h"
#include "game_data_generated.h"
#include "net/frame/message.h"

// The two table queries and the entries of their verified replies. An absent name or address
// reads as an empty text.
struct TableReplies {
    TableReplies() = delete;

    // Asked with the table version in force as its one path parameter, "0" for every table.
    static constexpr Message<NoBody, GameWeb::Document::Protocol::Definition::proto_getGameTableUpperVersion>
        kUpperVersion{.name = "getGameTableUpperVersion",
                      .path = "v0/gameData/table/getGameTableUpperVersion",
                      .method = platform::HttpMethod::Get};
    // Asked without path parameters.
    static constexpr Message<NoBody, GameWeb::Document::Protocol::Definition::proto_getLanguageDataTable>
        kLanguage{.name = "getLanguageDataTable",
                  .path = "v0/gameData/table/getLanguageDataTable",
                  .method = platform::HttpMethod::Get};

    // The address comes from the server; another scheme would let it make the client read local
    // files or speak other protocols.
    static bool isDownloadAddress(std::string_view url) {
        return url.starts_with("http://") || url.starts_with("https://");
    }
    // Server text as it goes into one log line: control and non-ASCII bytes show as '?'.
    static std::string printable(std::string text) {
        for (char& c : text) {
            if (c < ' ' || c > '~') c = '?';
        }
        return text;
    }

    // The tables newer than the version asked for, in reply order.
    static std::vector<GameManager::structData> entriesOf(
        const GameWeb::Document::Protocol::Definition::proto_getGameTableUpperVersion& reply);
    // The language table's entry, or none when the reply names nothing.
    static std::optional<GameManager::structData> entryOf(
        const GameWeb::Document::Protocol::Definition::proto_getLanguageDataTable& reply);
};
