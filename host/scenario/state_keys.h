#pragma once
#include <optional>
#include <string>

// The values a scenario's "expect state" reads, by key. A key ending in "." names a family: the
// rest of the key is its argument, as in "rows.equipment". A new value is one more entry in the
// list in state_keys.cpp.
class StateKeys {
public:
    StateKeys() = delete;

    static bool known(const std::string& key);
    // The value now, as text; nothing for an unknown key. Main thread.
    static std::optional<std::string> read(const std::string& key);
    // One line per key, indented, for --help.
    static std::string help();
};
