#pragma once
#include <vector>

#include "platform/core/ref_vector.h"

// The rows a retaining vector holds, as plain pointers, for comparing against the rows a test made.
template <class T>
std::vector<T*> rowsOf(const platform::RefVector<T>& rows) {
    return {rows.begin(), rows.end()};
}
