#pragma once
#include <cstddef>
#include <functional>
#include <map>
#include <string>

#include "data/e_setting.h"

// Maps the key texts of the "setting" table to their numbers. Filled once and never cleared, so a
// table reset keeps it.
class SettingKeyMap {
public:
    bool empty() const { return entries.empty(); }
    std::size_t size() const { return entries.size(); }

    // Enters the 510 listed keys.
    void fill();

    // A key outside the list is entered with UNLISTED, so its value lands in slot 0.
    E_SETTING resolve(const std::string& key);

private:
    std::map<std::string, E_SETTING, std::less<>> entries;
};
