#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "player_store.h"

// The two texts of a player's teams (the equipment set and the supporter skills), kept per saved
// team by deck index or per content by slot type, and the saved team each content uses. Every
// statement binds its values. Safe from any thread.
class TeamTextStore {
public:
    static constexpr const char* kEquipment = "equipment";
    static constexpr const char* kSkills = "skills";
    // Deck keys at and above it name teams outside the saved list.
    static constexpr std::int64_t kFirstFixedKey = 101;

    explicit TeamTextStore(PlayerStore& players) : players_(players) {}

    // team is "deck" or "slot", as in TeamPlace; empty for a text never saved.
    std::optional<std::string> text(std::uint32_t user, std::string_view team, std::int64_t key,
                                    std::string_view kind);
    bool setText(std::uint32_t user, std::string_view team, std::int64_t key, std::string_view kind,
                 std::string_view text);

    // The saved teams' deck indices below the fixed keys, with members, a name or a text stored.
    std::vector<std::int64_t> savedDecks(std::uint32_t user);
    // Empty for a team never named.
    std::string deckName(std::uint32_t user, std::int64_t deckIndex);
    struct Text {
        std::string team;
        std::int64_t key = 0;
        std::string text;
    };
    // Every text of the kind the player saved.
    std::vector<Text> texts(std::uint32_t user, std::string_view kind);

    // 0 for a content never chosen.
    std::int64_t contentDeck(std::uint32_t user, std::int64_t slotType);
    bool setContentDeck(std::uint32_t user, std::int64_t slotType, std::int64_t deckIndex);

private:
    PlayerStore& players_;
};
