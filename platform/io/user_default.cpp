/*
 * Keeps typed values in a map and mirrors the whole map to one JSON file. The constructor loads
 * the file, getters read only the map, and each set or delete changes the map and then calls
 * flush, which rewrites the file. The mutex guards the map and is not recursive, so a method must
 * let go of it before calling flush.
 */
#include "platform/io/user_default.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdio>
#include <memory>

#include "platform/core/log.h"
#include "platform/io/file_utils.h"

namespace platform {
namespace {

// Held by pointer rather than as a plain static, so that destroyInstance can drop the store and
// getInstance build a new one.
std::unique_ptr<UserDefault>& slot() {
    static std::unique_ptr<UserDefault> instance;
    return instance;
}

}  // namespace

UserDefault& UserDefault::getInstance() {
    auto& s = slot();
    if (!s) s.reset(new UserDefault());
    return *s;
}

// References from an earlier getInstance dangle after this.
void UserDefault::destroyInstance() { slot().reset(); }

// The path is fixed here: setWritablePath must come before the first getInstance, and a later
// change is not followed until the instance is destroyed and made again.
UserDefault::UserDefault() : path_(FileUtils::getInstance().getWritablePath() + fileName()) { load(); }

void UserDefault::load() {
    auto text = FileUtils::getInstance().getContents(path_);
    // No file yet is the normal first run, so nothing is logged.
    if (!text) return;
    rapidjson::Document doc;
    doc.Parse(text->c_str(), text->size());
    if (doc.HasParseError() || !doc.IsObject()) {
        Log::warning("key-value store file is damaged; starting empty");
        return;
    }
    for (auto it = doc.MemberBegin(); it != doc.MemberEnd(); ++it) {
        const auto& v = it->value;
        std::string key(it->name.GetString(), it->name.GetStringLength());
        if (v.IsBool()) {
            // The order of these tests matters: IsNumber is also true for integers, so IsInt64 has
            // to come first. An integer too large for 64 signed bits becomes a double. Nulls,
            // arrays and objects are passed over, and the next flush drops them from the file.
            values_[key] = v.GetBool();
        } else if (v.IsInt64()) {
            values_[key] = static_cast<long long>(v.GetInt64());
        } else if (v.IsNumber()) {
            values_[key] = v.GetDouble();
        } else if (v.IsString()) {
            values_[key] = std::string(v.GetString(), v.GetStringLength());
        }
    }
}

// A stored integer counts as true unless it is 0; a double or a string gives the default.
bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (auto b = std::get_if<bool>(&it->second)) return *b;
    if (auto i = std::get_if<long long>(&it->second)) return *i != 0;
    return defaultValue;
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (auto i = std::get_if<long long>(&it->second)) return static_cast<int>(*i);
    // Cuts toward zero: 2.9 gives 2 and -2.9 gives -2.
    if (auto d = std::get_if<double>(&it->second)) return static_cast<int>(*d);
    if (auto b = std::get_if<bool>(&it->second)) return *b ? 1 : 0;
    return defaultValue;
}

float UserDefault::getFloatForKey(const std::string& key, float defaultValue) const {
    // A finite float fits a double exactly, so a value set as float comes back unchanged.
    return static_cast<float>(getDoubleForKey(key, defaultValue));
}

// Integers are widened, but a stored bool gives the default here, unlike in getIntegerForKey.
double UserDefault::getDoubleForKey(const std::string& key, double defaultValue) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (auto d = std::get_if<double>(&it->second)) return *d;
    if (auto i = std::get_if<long long>(&it->second)) return static_cast<double>(*i);
    return defaultValue;
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    // Numbers are not turned into text: after setIntegerForKey with 5, this getter returns the
    // default.
    if (auto s = std::get_if<std::string>(&it->second)) return *s;
    return defaultValue;
}

// True for a value of whichever type, so a getter of another type may still return its default.
bool UserDefault::hasKey(const std::string& key) const {
    std::lock_guard lock(mutex_);
    return values_.count(key) != 0;
}

void UserDefault::setBoolForKey(const std::string& key, bool value) { put(key, value); }
void UserDefault::setIntegerForKey(const std::string& key, int value) { put(key, static_cast<long long>(value)); }
void UserDefault::setFloatForKey(const std::string& key, float value) { put(key, static_cast<double>(value)); }
void UserDefault::setDoubleForKey(const std::string& key, double value) { put(key, value); }
void UserDefault::setStringForKey(const std::string& key, const std::string& value) { put(key, value); }

void UserDefault::deleteValueForKey(const std::string& key) {
    {
        std::lock_guard lock(mutex_);
        values_.erase(key);
    }
    flush();
}

void UserDefault::put(const std::string& key, Value value) {
    {
        std::lock_guard lock(mutex_);
        values_[key] = std::move(value);
    }
    // The result is dropped: if the write fails, the value stays in memory and goes out with the
    // next flush that succeeds.
    flush();
}

bool UserDefault::flush() {
    rapidjson::StringBuffer buffer;
    {
        std::lock_guard lock(mutex_);
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        writer.StartObject();
        for (const auto& [key, value] : values_) {
            writer.Key(key.c_str(), static_cast<rapidjson::SizeType>(key.size()));
            std::visit(
                [&writer](const auto& v) {
                    using T = std::decay_t<decltype(v)>;
                    // Each alternative keeps its own JSON type so that load restores it; 2.0 is
                    // written with its decimal point and comes back as a double. The last branch
                    // takes strings, so a type added to Value needs a branch of its own.
                    if constexpr (std::is_same_v<T, bool>) {
                        writer.Bool(v);
                    } else if constexpr (std::is_same_v<T, long long>) {
                        writer.Int64(v);
                    } else if constexpr (std::is_same_v<T, double>) {
                        writer.Double(v);
                    } else {
                        writer.String(v.c_str(), static_cast<rapidjson::SizeType>(v.size()));
                    }
                },
                value);
        }
        writer.EndObject();
    }
    // Written aside and renamed, so a failed write never leaves half a store behind.
    const std::string temp = path_ + ".tmp";
    if (!FileUtils::getInstance().writeStringToFile(buffer.GetString(), temp)) {
        Log::error("key-value store could not be written");
        return false;
    }
    // The temporary file lies in the same folder, so the rename replaces the old file in one step.
    // Until then the old store stays as it was.
    if (std::rename(temp.c_str(), path_.c_str()) != 0) {
        Log::error("key-value store could not be replaced");
        return false;
    }
    return true;
}

}  // namespace platform
