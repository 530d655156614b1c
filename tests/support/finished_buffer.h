#pragma once
#include <flatbuffers/flatbuffers.h>

#include <string>

namespace support {

// The bytes of a buffer whose root `fill(builder)` builds and returns.
template <class Fill>
std::string finishedBuffer(Fill fill) {
    flatbuffers::FlatBufferBuilder fbb(128);
    fbb.Finish(fill(fbb));
    return {reinterpret_cast<const char*>(fbb.GetBufferPointer()), fbb.GetSize()};
}

}  // namespace support
