#pragma once
#include "platform/net/http_transport.h"

namespace platform {

// Real transfers through libcurl, one easy handle per transfer.
class CurlTransport : public HttpTransport {
public:
    CurlTransport();
    HttpTransferResult perform(const HttpTransfer& transfer, const std::atomic<bool>& cancelled) override;
};

}  // namespace platform
