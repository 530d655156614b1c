#pragma once
#include <filesystem>
#include <string>

// The publisher kit as the device's Android side answers it, for the headless host: it starts
// and accepts its terms at once, and a login signs in with the kit account of this device, made
// on the first login and kept in the device's folder, so a later run is the same player. A
// rewarded video counts as watched to its end at once.
class KitStandIn {
public:
    explicit KitStandIn(std::filesystem::path deviceFolder);
    ~KitStandIn();
    KitStandIn(const KitStandIn&) = delete;
    KitStandIn& operator=(const KitStandIn&) = delete;

    // Defines the kit's activity methods on the Java bridge.
    void install();
    // The device's kit account, made when it has none yet.
    std::string account();

private:
    std::filesystem::path accountFile;
};
