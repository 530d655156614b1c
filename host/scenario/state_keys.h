#pragma once
#include <functional>
#include <optional>
#include <string>

// What only the host knows, for the keys that read it; a reader left empty reads as "unknown".
struct HostState {
    // How far the host's table pass got, as its main thread saw it: "idle", "running",
    // "complete" or "failed".
    std::function<std::string()> tablePass;
};

// The values a scenario's "expect state" reads, by key. A key ending in "." names a family: the
// rest of the key is its argument, as in "rows.equipment". A new value is one more entry in the
// list in state_keys.cpp.
class StateKeys {
public:
    StateKeys() = delete;

    static bool known(const std::string& key);
    // The value now, as text; nothing for an unknown key. Main thread.
    static std::optional<std::string> read(const std::string& key, const HostState& host);
    // One line per key, indented, for --help.
    static std::string help();
};
