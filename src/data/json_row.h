#pragma once
#include <rapidjson/document.h>

// Table files are parsed with the plain heap allocator, so a row outlives no memory pool.
using JsonDocument = rapidjson::GenericDocument<rapidjson::UTF8<>, rapidjson::CrtAllocator>;
using JsonRow = rapidjson::GenericValue<rapidjson::UTF8<>, rapidjson::CrtAllocator>;
