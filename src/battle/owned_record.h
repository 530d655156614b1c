#pragma once
#include "data/characters/info_character.h"

// Lets go of the record an actor owns: the reference its creator handed over with it. Once; the
// actor reads no record afterwards.
inline void releaseOwnedRecord(InfoCharacter*& record) {
    if (record == nullptr) return;
    static_cast<platform::Ref*>(record)->release();
    record = nullptr;
}
