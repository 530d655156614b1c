#pragma once
#include <cstdint>
#include <optional>

#include "player_store.h"
#include "table_rows.h"

// A player's gold, account level and account experience in the resource record, and the
// level-ups of the "account" table.
namespace player_account {

struct Account {
    std::int64_t gold = 0;
    std::int64_t level = 1;
    std::int64_t exp = 0;
};

std::optional<Account> find(PlayerStore& players, std::uint32_t user);
// The gold is kept within 0 and the 32-bit top.
bool store(PlayerStore& players, std::uint32_t user, const Account& account);
// The experience of each level is what it takes to reach the next; the top level keeps growing.
void raise(Account& account, std::int64_t exp, const TableRows& levels);

}  // namespace player_account
