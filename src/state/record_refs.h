#pragma once
#include <vector>

#include "platform/core/ref.h"

// Releases go through the engine object: character records carry a "release" value of their own
// that hides the reference count's operation.
inline void releaseRecord(platform::Ref* record) { record->release(); }

template <class Record>
void releaseRecords(std::vector<Record*>& records) {
    for (Record* record : records) releaseRecord(record);
    records.clear();
}
