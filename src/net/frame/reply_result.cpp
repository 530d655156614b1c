#include <flatbuffers/flatbuffers.h>

#include "net/frame/verified_reply.h"

namespace {

// Field 0 of every table.
constexpr flatbuffers::voffset_t kFirstField = 4;

template <class Scalar>
bool readFirst(const char* body, std::size_t size, std::int32_t& result) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(body);
    // The reply table was verified, but with its own field types: the width read here is
    // verified again, so a declaration that names the wrong kind cannot read past the field.
    flatbuffers::Verifier verifier(bytes, size);
    const auto* table = flatbuffers::GetRoot<flatbuffers::Table>(bytes);
    if (!table->VerifyField<Scalar>(verifier, kFirstField, sizeof(Scalar))) return false;
    result = static_cast<std::int32_t>(table->GetField<Scalar>(kFirstField, 0));
    return true;
}

}  // namespace

bool reply_result::read(ResultKind kind, const char* body, std::size_t size, std::int32_t& result) {
    result = 0;
    switch (kind) {
        case ResultKind::OneByte:
            return readFirst<std::uint8_t>(body, size, result);
        case ResultKind::Int32:
            return readFirst<std::int32_t>(body, size, result);
        case ResultKind::None:
            break;
    }
    return true;
}
