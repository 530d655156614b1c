#pragma once
#include <string>
#include <string_view>

// Whether a name read from table text may stand inside a resource path or frame name: one with a
// folder part or a step up ("/" or "..") is refused, with a log line naming it and its use.
bool isPlainResourceName(std::string_view name, std::string_view use);

// Whether a resource file exists on the search paths, or a frame of that name is cached.
bool resourceFileExists(const std::string& path);
bool spriteFrameCached(const std::string& name);
