#pragma once
#include <rapidjson/document.h>

// Table files are parsed into RapidJSON's memory pool, which the document frees whole: a row is
// never kept past its document, as a refresh stages a deep copy of it (refresh_batch.h).
using JsonDocument = rapidjson::GenericDocument<rapidjson::UTF8<>, rapidjson::MemoryPoolAllocator<>>;
using JsonRow = rapidjson::GenericValue<rapidjson::UTF8<>, rapidjson::MemoryPoolAllocator<>>;
