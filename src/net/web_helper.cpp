#include "net/web_helper.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "toolkit/zub_aes256.h"
#include "toolkit/checked_format.h"

namespace {

constexpr std::size_t kFirstRoom = 256;

}  // namespace

// One encoding for path parameters and enciphered texts: the server decodes both the same way.
std::string WebHelper::UrlEncode(const std::string& text) { return ZubAes256::URLEncode(text); }

std::string WebHelper::ToString(std::uint32_t value) { return std::to_string(value); }

bool WebHelper::Compare(const char* left, const char* right) {
    if (left == nullptr || right == nullptr) return left == right;
    return std::strcmp(left, right) == 0;
}

std::string WebHelper::formatChecked(const char* fmt, std::span<const toolkit::FormatArg> args) {
    if (fmt == nullptr) return {};
    try {
        // A room of n bytes holds n - 1 characters and the terminator; a text that filled it
        // may have been cut, so it is formatted again in twice the room.
        for (std::size_t room = kFirstRoom;; room *= 2) {
            const std::size_t cap = std::min(room - 1, kFormatLimit);
            std::string text = toolkit::checkedFormat(fmt, args, cap);
            if (text.size() < cap || cap == kFormatLimit) return text;
        }
    } catch (const std::bad_alloc&) {
        return {};
    }
}
