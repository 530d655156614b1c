#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "net/frame/message.h"
#include "toolkit/checked_number.h"

// A reply body that passed verification against its reply table, with its result field read.
// Valid only during the handler's call; a handler that keeps data copies it.
template <class Table>
class VerifiedReply {
public:
    VerifiedReply(const Table& table, const char* body, std::size_t size, ResultKind kind,
                  std::int32_t result, std::string_view name = {})
        : table_(table), body_(body), size_(size), kind_(kind), result_(result), name_(name) {}

    const Table& operator*() const { return table_; }
    const Table* operator->() const { return &table_; }
    // What the caller's callback receives: the start of the verified body.
    const char* body() const { return body_; }
    std::size_t size() const { return size_; }
    // 0 for messages without a result field.
    std::int32_t result() const { return result_; }
    bool succeeded() const;
    // A field of this reply, for the checked conversion of the number it holds.
    NumberSource field(std::string_view name) const { return {name_, name}; }

private:
    const Table& table_;
    const char* body_;
    std::size_t size_;
    ResultKind kind_;
    std::int32_t result_;
    std::string_view name_;
};

namespace reply_result {

constexpr std::int32_t kOneByteSuccess = 0;
constexpr std::int32_t kInt32Success = 127;

constexpr bool succeeded(ResultKind kind, std::int32_t result) {
    switch (kind) {
        case ResultKind::OneByte:
            return result == kOneByteSuccess;
        case ResultKind::Int32:
            return result == kInt32Success;
        case ResultKind::None:
            break;
    }
    return true;
}

// Field 0 of a verified body as the kind reads it; empty (false) when the field is there but too
// short for the kind, which the message's declaration got wrong.
bool read(ResultKind kind, const char* body, std::size_t size, std::int32_t& result);

}  // namespace reply_result

template <class Table>
bool VerifiedReply<Table>::succeeded() const {
    return reply_result::succeeded(kind_, result_);
}
