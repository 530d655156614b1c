#pragma once
#include <string>

#include "platform/net/http_transport.h"

namespace platform {

// The connect-to line that sends connections for host:port to the host and port of `address`;
// empty when the name is not a plain host name, the port is out of range or the address names no
// host.
std::string connectToLine(const std::string& host, int port, const std::string& address);

// Real transfers through libcurl, one easy handle per transfer.
class CurlTransport : public HttpTransport {
public:
    CurlTransport();
    HttpTransferResult perform(const HttpTransfer& transfer, const std::atomic<bool>& cancelled) override;
};

}  // namespace platform
