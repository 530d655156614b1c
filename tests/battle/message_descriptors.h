#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "net/frame/message.h"
#include "platform/net/http_request.h"

namespace message_sweep {

// A message descriptor as its declaration in the message areas' sources reads.
struct Descriptor {
    std::string constant;  // the constant's name
    std::string name;
    std::string path;
    platform::HttpMethod method = platform::HttpMethod::Post;
    std::string reply;  // the reply table's short name
    ResultKind result = ResultKind::None;
    std::vector<std::int32_t> failures;  // the known failure codes
    std::string file;
};

// Every descriptor declared below `dir`, read from the declarations themselves so that a new
// message cannot be missed. `problems` names declarations the reader could not take apart.
std::vector<Descriptor> readDescriptors(const std::string& dir, std::vector<std::string>& problems);

// The descriptor of that method whose path the request path ("/v0/user/...", parameters after it)
// starts with; the longest such, or null. Where messages share a method and a path (they differ only
// in their handlers), the one named `sender` is taken, else the first declared.
const Descriptor* descriptorOfRequest(const std::vector<Descriptor>& all, platform::HttpMethod method,
                                      const std::string& requestPath, const std::string& sender = {});

}  // namespace message_sweep
