#pragma once
#include <memory>

#include "net/flatbuffer_mem_pool.h"
#include "net/server_connection_type.h"
#include "net/web_client.h"

// Owner of the web client and of the allocator every request builder uses. First reached on the
// main thread during start-up, before any other thread exists.
class Global {
public:
    // Created on first use with the development server of AWS_DEV as base URL.
    static Global* Instance();
    // Deletes the instance; the next Instance creates a fresh one.
    static void Close();

    ~Global();
    Global(const Global&) = delete;
    Global& operator=(const Global&) = delete;

    WebClient* Web() const { return webClient.get(); }
    FlatbufferMemPool* MemPool() const { return memoryPool.get(); }

    // Sets the base URL of the set; a number past the known sets is recorded and logged only.
    void SetConnectionMode(ServerConnectionType type);
    ServerConnectionType GetConnectionMode() const { return connectionMode; }

private:
    Global();

    std::unique_ptr<WebClient> webClient;
    std::unique_ptr<FlatbufferMemPool> memoryPool;
    ServerConnectionType connectionMode = ServerConnectionType::AWS_DEV;
};
