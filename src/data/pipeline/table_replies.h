#pragma once
#include <optional>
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

    // The tables newer than the version asked for, in reply order.
    static std::vector<GameManager::structData> entriesOf(
        const GameWeb::Document::Protocol::Definition::proto_getGameTableUpperVersion& reply);
    // The language table's entry, or none when the reply names nothing.
    static std::optional<GameManager::structData> entryOf(
        const GameWeb::Document::Protocol::Definition::proto_getLanguageDataTable& reply);
};
