#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/geometry.h"
#include "toolkit/checked_format.h"
#include "toolkit/node_forwards.h"

namespace platform {
struct Color3B;
}  // namespace platform
// The message schema's slot type, declared here by its underlying type alone: its numbers are all
// the helpers need, and the schema's headers stay out of the toolkit.
namespace GameWeb::Document::Protocol::Definition {
enum class E_SlotType : std::uint8_t;
}  // namespace GameWeb::Document::Protocol::Definition

// Static helpers for the texts, numbers and times every screen shows (the output forms are
// what the player sees, so they are exact to the byte), and for node trees, rotated boxes,
// files, random draws and the key-value store.
class ZubUtils {
public:
    // Output forms of convertNumberToTime; any other value gives the FORM_UNIT form.
    enum ConvertTimeType : int {
        FORM_SS = -1,
        FORM_MM_SS = 0,
        FORM_HH_MM_SS = 1,
        FORM_UNIT = 2,
        FORM_UNIT_ALT = 3,
        FORM_TEXT_HOURS_MINUTES = 4,
        FORM_TEXT_DAYS_HOURS_MINUTES = 5,
        FORM_TEXT_DAYS = 6,
        FORM_MINUTES = 7,
        FORM_SS_HUNDREDTHS = 8,
        FORM_STOPWATCH = 9,
        FORM_LAP_MILLISECONDS = 10,
    };

    // Fields of the local date and time read by GetTimeData.
    enum E_TIME : int {
        YEAR = 0,
        MONTH = 1,
        WEEK_OF_MONTH = 2,
        DAY_OF_YEAR = 3,
        WEEKDAY = 4,
        DAY_OF_MONTH = 5,
        HOUR = 6,
        MINUTE = 7,
        SECOND = 8,
    };

    // Character classes of IsStringType.
    enum StringType : int {
        TYPE_DIGIT = 0,
        TYPE_HANGUL = 1,
        TYPE_UPPER = 2,
        TYPE_LOWER = 3,
        TYPE_ASCII_OTHER = 4,
        TYPE_KANA = 5,
        TYPE_IDEOGRAPH = 6,
        TYPE_OTHER = 7,
    };

    // Longest text format returns; longer results are cut without notice.
    static constexpr std::size_t kFormatLimit = 102399;

    ZubUtils() = delete;

    // printf-style formatting that checks every conversion against the arguments actually
    // given (see toolkit::checkedFormat): language texts used as formats cannot read past
    // the arguments or write through %n. A null format gives an empty text.
    template <typename... Args>
    static std::string format(const char* fmt, const Args&... args) {
        const std::array<toolkit::FormatArg, sizeof...(Args)> list{toolkit::FormatArg(args)...};
        return formatChecked(fmt, list);
    }

    // Instances: int, unsigned int, long, long long, unsigned long, float, double, std::string,
    // const char*, and the schema's E_SlotType as its number. Numbers are written as a default
    // output stream writes them.
    template <typename T>
    static std::string toString(T value) = delete;

    static int toInt(std::string_view text);
    static long long toLongLong(std::string_view text);
    static std::string addCommaToString(std::string& text, int groupSize = 3, char separator = ',');
    static std::string convertNumberToShort(std::string& text, bool flag = false);
    static std::string doubleToString(double value);

    static std::string convertNumberToTime(double value, ConvertTimeType type);
    static std::string convertNumberToTime(double value, bool withHours);

    static std::string TrimRight(const std::string& text, const std::string& set);
    static std::vector<std::string> split(const std::string& text, char delimiter);
    static std::string splitString(const std::vector<std::string>& list, char delimiter);
    static void ReplaceString(std::string& text, const char* search, const char* replacement);
    static std::string eraseCharcter(std::string& text, char c);
    static std::string stripSymbols(std::string text);
    static bool parseSymbol(const std::string& text, int& position);
    static void AppendStringFinalConsonant(std::string& text, const std::string& withoutFinal,
                                           const std::string& withFinal);
    static bool IsStringFinalConsonant(const std::string& text);
    static bool IsStringType(StringType type, const std::string& text);
    static std::string MD5(const std::string& text);

    static int GetTimeData(E_TIME field);
    static int Get1970Day();
    static int Get1970Week(int firstWeekday);
    static void startCheckTime();
    static double endCheckTime();

    // Distinct values of lowest..highest in the order drawn from the shared engine; a count
    // above the size of the range draws every value once.
    static std::vector<int> getRandom(int count, int lowest, int highest);
    // Kept for the intro scene, which calls it once; there is nothing to set up.
    static void setSimpleData();

    // Angles are degrees clockwise from straight up. The flags change nothing.
    static platform::Vec2 getPosition(const platform::Vec2& origin, float angle, float distance, bool flag);
    static float getRotate(const platform::Vec2& from, const platform::Vec2& to, bool flag);

    // Colours the letters of the label's text that spell `text` (the first occurrence, or every
    // one without overlaps), after giving every letter the label's own colour when `resetFirst`.
    // Positions are UTF-16 units, as the label numbers its letters.
    static void ChangeLabel(platform::Label* label, const std::string& text, const platform::Color3B& color,
                            bool all, bool resetFirst);

    // Depth first: the node, then its children in list order.
    static void PauseAll(platform::Node* node);
    static void ResumeAll(platform::Node* node);
    static void UnscheduleUpdateAll(platform::Node* node);
    static void ScheduleUpdateAll(platform::Node* node);
    // Each node's update runs before its children's. In both walks a child that an update
    // removes from its parent is not walked, and none is walked twice.
    static void UpdateAll(platform::Node* node, float dt);
    // Children last to first.
    static void CallAllUpdate(platform::Node* node, float dt);

    // Rotated boxes, edges included. A node's box comes from its position, content size,
    // anchor, scale and rotation.
    static bool isCollisionCheck(const platform::Node* node, const platform::Vec2& point);
    static bool isCollisionCheck(const platform::Rect& rect, float rotation, const platform::Vec2& point);
    // Whether `other`, its centre turned with the box about the box's centre, meets the box.
    static bool isCollisionCheck(const platform::Rect& rect, float rotation, const platform::Rect& other);

    // Each writer first creates the folders of the path (see CheckFile) and answers false when
    // the file could not be opened, written whole or closed.
    static bool WriteTextFile(const std::string& path, const std::string& content);
    // Appends the content up to its first NUL.
    static bool WriteAddTextFile(const std::string& path, const std::string& content);
    static bool WriteDataFile(const std::string& path, const std::vector<unsigned char>& content);
    // Creates every folder named by the path up to a '/', except after a ':' (a URL's scheme)
    // and at the very start; folders that exist or cannot be made are passed over.
    static void CheckFile(const char* path);

    // write false: the stored value, or `value` when the key has none of that type.
    // write true: stores `value` and returns it.
    static bool UserDefaultBool(const std::string& key, bool value, bool write);
    static int UserDefaultInt(const std::string& key, int value, bool write);
    static float UserDefaultFloat(const std::string& key, float value, bool write);
    static double UserDefaultDouble(const std::string& key, double value, bool write);
    // Enciphered values are kept as Base64 cipher text (ZubAes256) and read back as plain text;
    // writing one returns the cipher text that was stored.
    static std::string UserDefaultString(const std::string& key, const std::string& value, bool write,
                                         bool enciphered);

    // The publisher kit's last login: 1 for a publisher account, 0 for a guest.
    static int UserAccountType();

    // Ascending node tag, in place, from left to right inclusive; equal tags may swap. Cell is a
    // pointer to a node (CellMonster*, CellMissionQuest*, CellMission*, ...).
    template <typename Cell>
    static void quickSort(std::vector<Cell>& list, int left, int right);

private:
    static std::string formatChecked(const char* fmt, std::span<const toolkit::FormatArg> args);
};

// Defined here rather than instantiated in the toolkit, which cannot see the cells of higher layers.
template <typename Cell>
void ZubUtils::quickSort(std::vector<Cell>& list, int left, int right) {
    // Indexes outside the list are pulled in rather than read past its ends.
    left = std::max(left, 0);
    right = std::min(right, static_cast<int>(list.size()) - 1);
    if (right < 1 || left >= right) return;
    while (true) {
        const int pivot = list[static_cast<std::size_t>((left + right) / 2)]->getTag();
        int i = left;
        int j = right;
        while (i <= j) {
            while (list[static_cast<std::size_t>(i)]->getTag() < pivot) ++i;
            while (list[static_cast<std::size_t>(j)]->getTag() > pivot) --j;
            if (i <= j) {
                std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
                ++i;
                --j;
            }
        }
        if (left < j) quickSort(list, left, j);
        left = i;
        if (left >= right) return;
    }
}

template <>
std::string ZubUtils::toString<int>(int value);
template <>
std::string ZubUtils::toString<unsigned int>(unsigned int value);
template <>
std::string ZubUtils::toString<long>(long value);
template <>
std::string ZubUtils::toString<long long>(long long value);
template <>
std::string ZubUtils::toString<unsigned long>(unsigned long value);
template <>
std::string ZubUtils::toString<float>(float value);
template <>
std::string ZubUtils::toString<double>(double value);
template <>
std::string ZubUtils::toString<std::string>(std::string value);
template <>
std::string ZubUtils::toString<const char*>(const char* value);
template <>
std::string ZubUtils::toString<GameWeb::Document::Protocol::Definition::E_SlotType>(
    GameWeb::Document::Protocol::Definition::E_SlotType value);
