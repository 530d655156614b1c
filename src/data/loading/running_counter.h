#pragma once
#include <cstdint>
#include <map>

// Rows seen so far per key of one table; the pipeline makes a fresh one for each table file.
using RunningCounter = std::map<std::int32_t, std::int32_t>;
