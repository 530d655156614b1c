#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "net/frame/message.h"

namespace message_sweep {

// A message descriptor as its declaration in the message areas' sources reads.
struct Descriptor {
    std::string constant;  // the constant's name
    std::string name;
    std::string path;
    std::string reply;  // the reply table's short name
    ResultKind result = ResultKind::None;
    std::vector<std::int32_t> failures;  // the known failure codes
    std::string file;
};

// Every descriptor declared below `dir`, read from the declarations themselves so that a new
// message cannot be missed. `problems` names declarations the reader could not take apart.
std::vector<Descriptor> readDescriptors(const std::string& dir, std::vector<std::string>& problems);

// The descriptor whose path the request path ("/v0/user/...", parameters after it) starts with;
// the longest such, or null.
const Descriptor* descriptorOfRequest(const std::vector<Descriptor>& all, const std::string& requestPath);

}  // namespace message_sweep
