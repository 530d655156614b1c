#pragma once
#include <cstdint>

// Kills of one monster on one kind of field, waiting to be reported to the progress counters.
struct StructMonsterKill {
    std::int32_t monsterId = 0;
    std::int32_t count = 0;
    // The monster record's "rid", read when the entry is made; 0 without a record.
    std::int32_t rid = 0;
    // E_FIELDTYPE of the field the kills were made on.
    std::int32_t fieldType = 0;
};
