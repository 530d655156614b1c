#pragma once
#include <cstdint>

// An item's kind, the "type" column of the "item" table. The kinds are the table's own numbers, so
// none is named here; a distinct type keeps the lookup by kind apart from the lookup by index.
enum class E_ITEMTYPE : std::int32_t {};
