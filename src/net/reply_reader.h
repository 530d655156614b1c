#pragma once
#include <flatbuffers/flatbuffers.h>

#include <cstddef>
#include <cstdint>
#include <string_view>

// Reply bodies come from the network: no handler reads a table before the verifier has walked the
// whole buffer.
struct ReplyReader {
    // The root table of the body, or null after one logged error line naming the reply and, when
    // given, the path it answered.
    template <class Table>
    static const Table* read(const char* body, std::size_t length, std::string_view reply,
                             std::string_view path = {}) {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(body);
        if (bytes == nullptr || length >= FLATBUFFERS_MAX_BUFFER_SIZE) {
            refuse(reply, path, length, "no readable body");
            return nullptr;
        }
        // The verifier checks alignment from the buffer start, so the start itself must suit the
        // widest scalar a table can hold.
        if (reinterpret_cast<std::uintptr_t>(bytes) % alignof(std::uint64_t) != 0) {
            refuse(reply, path, length, "body is misaligned");
            return nullptr;
        }
        flatbuffers::Verifier verifier(bytes, length);
        if (!verifier.VerifyBuffer<Table>(nullptr)) {
            refuse(reply, path, length, "body fails verification");
            return nullptr;
        }
        return flatbuffers::GetRoot<Table>(bytes);
    }

    static void refuse(std::string_view reply, std::string_view path, std::size_t length,
                       std::string_view why);
};
