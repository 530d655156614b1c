#pragma once

// The "type" of a guild room's notice record, as far as the HUD acts on it: the first two mark the
// guild window's news, the third the guild raid's. Other types only show as text.
enum E_Guild_Message_Type : int {
    GUILD_MESSAGE_NONE = 0,
    GUILD_MESSAGE_INFO_1 = 1,
    GUILD_MESSAGE_INFO_2 = 2,
    GUILD_MESSAGE_RAID = 3,
};
