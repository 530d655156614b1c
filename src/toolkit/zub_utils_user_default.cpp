#include "toolkit/zub_aes256.h"
#include "platform/io/user_default.h"
#include "toolkit/zub_utils.h"

// The store writes every set through to its file, so no separate flush follows a write.

namespace {

platform::UserDefault& store() { return platform::UserDefault::getInstance(); }

}  // namespace

bool ZubUtils::UserDefaultBool(const std::string& key, bool value, bool write) {
    if (!write) return store().getBoolForKey(key, value);
    store().setBoolForKey(key, value);
    return value;
}

int ZubUtils::UserDefaultInt(const std::string& key, int value, bool write) {
    if (!write) return store().getIntegerForKey(key, value);
    store().setIntegerForKey(key, value);
    return value;
}

float ZubUtils::UserDefaultFloat(const std::string& key, float value, bool write) {
    if (!write) return store().getFloatForKey(key, value);
    store().setFloatForKey(key, value);
    return value;
}

double ZubUtils::UserDefaultDouble(const std::string& key, double value, bool write) {
    if (!write) return store().getDoubleForKey(key, value);
    store().setDoubleForKey(key, value);
    return value;
}

std::string ZubUtils::UserDefaultString(const std::string& key, const std::string& value, bool write,
                                        bool enciphered) {
    const std::string stored = enciphered ? ZubAes256::Encrypt(value) : value;
    if (write) {
        store().setStringForKey(key, stored);
        return stored;
    }
    // A missing key reads back the enciphered default, which deciphers to the plain value.
    const std::string read = store().getStringForKey(key, stored);
    return enciphered ? ZubAes256::Decrypt(read) : read;
}
