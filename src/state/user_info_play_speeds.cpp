/*
 * Reads and writes the player's local choices, such as battle speeds and trade slots, directly in
 * the platform's UserDefault store. No value is cached here: a getter reads its key with a
 * fallback, and a setter writes the key and flushes at once. Battle speeds first turn a field type
 * into a key number, which several field types can share or which can be absent. The key strings
 * are the link between a getter and its setter, and changing one loses the choices already saved
 * under it.
 */
#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "data/characters/e_character.h"
#include "platform/io/user_default.h"
#include "state/user_info.h"
#include "toolkit/zub_utils.h"

namespace {

// Field types 4, 5 and 6 share the speed stored under 4; these keep one each.
constexpr int kSharedSpeedField = 4;
constexpr int kLastSharedSpeedField = 6;
// The array size must match the number of values: with too few, the rest would be filled with 0
// and field type 0 would gain a speed of its own.
constexpr std::array<int, 18> kOwnSpeedFields = {8,   11,  12,  14,  16,  20,  22,  102, 104,
                                                 105, 106, 107, 109, 112, 113, 114, 115, 117};
// A field type without a speed choice plays at step 1.
constexpr int kFixedSpeedStep = 1;

constexpr const char* kTestFieldSpeedKey = "SPEED_FIELDTYPE_TESTFIELD";

// The key number of a field type's speed; none for a field type without a speed choice.
std::optional<int> speedKeyNumber(int fieldType) {
    // Field types 4, 5 and 6 all give 4, so a speed chosen in one holds in the others. Type 8
    // gives 8, and type 7 gives none.
    if (fieldType >= kSharedSpeedField && fieldType <= kLastSharedSpeedField) return kSharedSpeedField;
    if (std::find(kOwnSpeedFields.begin(), kOwnSpeedFields.end(), fieldType) != kOwnSpeedFields.end())
        return fieldType;
    return std::nullopt;
}

std::string fieldSpeedKey(int number) { return ZubUtils::format("SPEED_FIELDTYPE_%d", number); }

int storedInt(const std::string& key, int fallback) {
    return platform::UserDefault::getInstance().getIntegerForKey(key, fallback);
}

void storeInt(const std::string& key, int value) {
    auto& store = platform::UserDefault::getInstance();
    store.setIntegerForKey(key, value);
    // Flushed on each write, so the choice does not wait for a later save.
    store.flush();
}

bool storedBool(const char* key) { return platform::UserDefault::getInstance().getBoolForKey(key, false); }

void storeBool(const char* key, bool value) {
    auto& store = platform::UserDefault::getInstance();
    store.setBoolForKey(key, value);
    store.flush();
}

std::string pubCardTradeKey(E_CHARACTER_CLASS heroClass, bool given) {
    // The last number is 0 for the given side and 1 for the other: class number 2 with given true
    // makes localPubCardTradeSlot_2_0.
    return ZubUtils::format("localPubCardTradeSlot_%d_%d", static_cast<int>(heroClass), given ? 0 : 1);
}

}  // namespace

int UserInfo::getBattleSpeed() const {
    // Without a source set, a default SpeedField decides the speed.
    const SpeedField field = speedFieldSource ? speedFieldSource() : SpeedField{};
    // The damage test field is checked first, as it has a key of its own whatever its field type.
    if (field.damageTestField) return storedInt(kTestFieldSpeedKey, kDefaultSpeedStep);
    return getBattleSpeed(field.fieldType);
}

int UserInfo::getBattleSpeed(int fieldType) {
    const std::optional<int> number = speedKeyNumber(fieldType);
    // Field type 5 reads SPEED_FIELDTYPE_4 and falls back to kDefaultSpeedStep; type 7 has no key
    // and gets step 1 without touching the store.
    return number ? storedInt(fieldSpeedKey(*number), kDefaultSpeedStep) : kFixedSpeedStep;
}

void UserInfo::setBattleSpeed(int fieldType, int step) {
    // A field type without a speed choice is ignored, so nothing is saved that getBattleSpeed
    // would not read.
    if (const std::optional<int> number = speedKeyNumber(fieldType)) storeInt(fieldSpeedKey(*number), step);
}

void UserInfo::setTestFieldSpeed(int step) { storeInt(kTestFieldSpeedKey, step); }

int UserInfo::getArenaSpeed() const {
    // The key follows the arena type selected at the time of the call, so changing the selection
    // changes which saved speed is read and written.
    return storedInt(ZubUtils::format("SPEED_ARENA_%d", getArenaSelectType()), kDefaultSpeedStep);
}

void UserInfo::setArenaSpeed(int step) const {
    storeInt(ZubUtils::format("SPEED_ARENA_%d", getArenaSelectType()), step);
}

bool UserInfo::getGradePoint() { return storedBool("localGradePointView"); }
void UserInfo::setGradePointOn(bool on) { storeBool("localGradePointView", on); }
bool UserInfo::getDungeonPubAutoMove() { return storedBool("dungeonPubAutoMove"); }
void UserInfo::setDungeonPubAutoMove(bool on) { storeBool("dungeonPubAutoMove", on); }

int UserInfo::getCardTradeSlot(int tradeShop) {
    return storedInt(ZubUtils::format("localCardTradeSlot_%d", tradeShop), 0);
}
void UserInfo::setCardTradeSlot(int tradeShop, int heroId) {
    storeInt(ZubUtils::format("localCardTradeSlot_%d", tradeShop), heroId);
}
int UserInfo::getGoldTradeValue() { return storedInt("localGoldTradeValue", 0); }
void UserInfo::setGoldTradeValue(int amount) { storeInt("localGoldTradeValue", amount); }
int UserInfo::getZuvuvorTradeSlot() { return storedInt("localZuvuvorTradeSlot", 0); }
void UserInfo::setZuvuvorTradeSlot(int zuvuvorId) { storeInt("localZuvuvorTradeSlot", zuvuvorId); }

int UserInfo::getPubCardTradeSlot(E_CHARACTER_CLASS heroClass, bool given) {
    return storedInt(pubCardTradeKey(heroClass, given), 0);
}
void UserInfo::setPubCardTradeSlot(E_CHARACTER_CLASS heroClass, bool given, int heroId) {
    storeInt(pubCardTradeKey(heroClass, given), heroId);
}
