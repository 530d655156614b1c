#pragma once
#include <map>
#include <mutex>
#include <string>
#include <variant>

namespace platform {

// The device's key-value store. Every set is written through to a JSON file under the writable
// path, so a value survives a crash as well as a restart.
class UserDefault {
public:
    static UserDefault& getInstance();
    // Drops the in-memory copy; the next getInstance reads the file again (a restart in tests).
    static void destroyInstance();
    static const char* fileName() { return "UserDefault.json"; }

    bool getBoolForKey(const std::string& key, bool defaultValue = false) const;
    int getIntegerForKey(const std::string& key, int defaultValue = 0) const;
    float getFloatForKey(const std::string& key, float defaultValue = 0.0f) const;
    double getDoubleForKey(const std::string& key, double defaultValue = 0.0) const;
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = {}) const;
    bool hasKey(const std::string& key) const;

    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);
    void setStringForKey(const std::string& key, const std::string& value);
    void deleteValueForKey(const std::string& key);

    // Writes the store; false when the file could not be written whole.
    bool flush();

private:
    using Value = std::variant<bool, long long, double, std::string>;

    UserDefault();
    void load();
    void put(const std::string& key, Value value);

    mutable std::mutex mutex_;
    std::map<std::string, Value> values_;
    std::string path_;
};

}  // namespace platform
