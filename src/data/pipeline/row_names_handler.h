#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "data/json_row.h"

// The parse events of a table's text, handed on to the document they build. On the way it tells,
// for each row (each value of the root array), whether the row holds the member names of the row
// before in the same order: the names are compared as the parser passes them, while their bytes
// are in the cache, instead of in a second walk over every row. A row that is no object holds no
// names, so neither it nor the row after it counts as the same.
class RowNamesHandler {
public:
    using Ch = char;

    RowNamesHandler(JsonDocument& document, std::vector<bool>& sameNamesAsRowBefore)
        : document_(document), same_(sameNamesAsRowBefore) {}

    bool Null() {
        valueRow();
        return document_.Null();
    }
    bool Bool(bool b) {
        valueRow();
        return document_.Bool(b);
    }
    bool Int(int i) {
        valueRow();
        return document_.Int(i);
    }
    bool Uint(unsigned i) {
        valueRow();
        return document_.Uint(i);
    }
    bool Int64(std::int64_t i) {
        valueRow();
        return document_.Int64(i);
    }
    bool Uint64(std::uint64_t i) {
        valueRow();
        return document_.Uint64(i);
    }
    bool Double(double d) {
        valueRow();
        return document_.Double(d);
    }
    bool RawNumber(const Ch* str, rapidjson::SizeType length, bool copy) {
        valueRow();
        return document_.RawNumber(str, length, copy);
    }
    bool String(const Ch* str, rapidjson::SizeType length, bool copy) {
        valueRow();
        return document_.String(str, length, copy);
    }
    bool StartObject() {
        if (depth_++ == kRowDepth) startRow();
        return document_.StartObject();
    }
    bool Key(const Ch* str, rapidjson::SizeType length, bool copy) {
        if (depth_ == kRowDepth + 1) rowKey(str, length);
        return document_.Key(str, length, copy);
    }
    bool EndObject(rapidjson::SizeType memberCount) {
        if (--depth_ == kRowDepth) endRow(memberCount);
        return document_.EndObject(memberCount);
    }
    bool StartArray() {
        valueRow();
        ++depth_;
        return document_.StartArray();
    }
    bool EndArray(rapidjson::SizeType elementCount) {
        --depth_;
        return document_.EndArray(elementCount);
    }

private:
    // The rows are the values inside the root array.
    static constexpr int kRowDepth = 1;

    // A row that is a number, a text, a null or an array.
    void valueRow() {
        if (depth_ != kRowDepth) return;
        same_.push_back(false);
        namesKnown_ = false;
        names_.clear();
    }

    // The row's keys are compared with the names of the row before, `next_` the place of the next;
    // from the first that differs, the row's own names replace the rest.
    void startRow() { next_ = namesKnown_ ? 0 : kDiffers; }

    // Most keys are the name at the same place in the row before: that case stays a few
    // instructions, inline in the reader's string parse, and the rest goes out of line.
    void rowKey(const char* name, std::size_t length) {
        if (next_ < names_.size() && names_[next_].size() == length &&
            sameBytes(names_[next_].data(), name, length)) [[likely]] {
            ++next_;
            return;
        }
        differentKey(name, length);
    }

    [[gnu::noinline]] void differentKey(const char* name, std::size_t length) {
        if (next_ != kDiffers) {
            names_.resize(next_);
            next_ = kDiffers;
        }
        names_.emplace_back(name, length);
    }

    // Names are a few bytes: compared here in overlapping words, they cost fewer branches than a
    // byte loop and no call, as memcmp would.
    template <class Word>
    static bool sameWord(const char* one, const char* other) {
        Word a;
        Word b;
        std::memcpy(&a, one, sizeof(Word));
        std::memcpy(&b, other, sizeof(Word));
        return a == b;
    }
    static bool sameBytes(const char* a, const char* b, std::size_t length) {
        if (length >= 8) {
            for (std::size_t i = 0; i + 8 < length; i += 8) {
                if (!sameWord<std::uint64_t>(a + i, b + i)) return false;
            }
            return sameWord<std::uint64_t>(a + length - 8, b + length - 8);
        }
        if (length >= 4)
            return sameWord<std::uint32_t>(a, b) && sameWord<std::uint32_t>(a + length - 4, b + length - 4);
        if (length >= 2)
            return sameWord<std::uint16_t>(a, b) && sameWord<std::uint16_t>(a + length - 2, b + length - 2);
        return length == 0 || a[0] == b[0];
    }

    // A row whose keys all matched is the same when it holds every name of the row before.
    void endRow(rapidjson::SizeType memberCount) {
        const bool same = next_ == names_.size();
        if (memberCount < names_.size()) names_.resize(memberCount);
        same_.push_back(same);
        namesKnown_ = true;
    }

    JsonDocument& document_;
    std::vector<bool>& same_;
    int depth_ = 0;
    // The names of the row before, pointing into the text parsed in place.
    std::vector<std::string_view> names_;
    bool namesKnown_ = false;
    static constexpr std::size_t kDiffers = static_cast<std::size_t>(-1);
    std::size_t next_ = kDiffers;
};
