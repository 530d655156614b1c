#pragma once
#include <flatbuffers/flatbuffers.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common_generated.h"
#include "net/data_header.h"
#include "net/data_on_exception.h"
#include "net/event_state_info.h"
#include "platform/net/http_client.h"
#include "toolkit/hook_slots.h"

// The transport of every game-server request: base URL, path, header query string, the shared
// HTTP client, re-sends of failed requests and the queue of parked ones. Main thread only.
class WebClient {
public:
    using Callback = EventStateInfo::Callback;
    using Dropped = EventStateInfo::Dropped;
    using ExceptionHandler = std::function<void(const GameWeb::data_onException&)>;
    // Leaves play for the intro behind an error popup with this message.
    using MoveIntroHandler = std::function<void(const std::string& message)>;

    // A retry offered by the exception hook finds 20 or more parked requests only after the
    // connection has been gone for long; those are dropped and play restarts at the intro.
    static constexpr std::size_t kPendingLimit = 20;
    // The client counts seconds. A longer limit would let one dead request hold the single
    // network thread, and every request queued behind it, for that long on each attempt.
    static constexpr int kTimeoutSeconds = 5;

    // The base URL ends with "/"; paths are appended as they are.
    explicit WebClient(std::string baseUrl);
    // Parked and unanswered requests are dropped; none of their callbacks runs.
    ~WebClient();
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    // The body is copied, so the caller may destroy its finished builder on return. `dropped`, when
    // set, runs instead of the callback if the request is given up without a reply: a status-500
    // record not asking to park it, ClearPendingRequest or the overflow of SendPendingRequest.
    void SendDirectRPC(const std::string& path, platform::HttpMethod method,
                       flatbuffers::FlatBufferBuilder& builder, Callback callback, bool immediate = false,
                       Dropped dropped = {});
    // Each parameter becomes one URL-encoded path segment; no body.
    void SendDirectRPC(const std::string& path, platform::HttpMethod method,
                       const std::vector<std::string>& parameters, Callback callback, bool immediate = false,
                       Dropped dropped = {});
    // A GET whose one path parameter is the header's user index.
    void SendDirectRead(const std::string& path, Callback callback, bool immediate = false,
                        Dropped dropped = {});
    void SendDirectRead(const std::string& path, const std::vector<std::string>& parameters,
                        Callback callback, bool immediate = false, Dropped dropped = {});

    // Requests sent and not yet answered, parked ones aside.
    std::size_t unansweredCount() const { return states.size() - pendingRequests.size(); }
    // Replies with status 200 to requests of that message path (path parameters aside) since the
    // client was made, whether or not their callbacks accepted them.
    std::size_t answeredCount(const std::string& path) const;

    // The three sending forms: a body, path parameters, or both. The parameter forms carry the
    // form content-type line, with a body too.
    void requestAsync(const std::string& path, platform::HttpMethod method, std::string_view body,
                      Callback callback, bool immediate, Dropped dropped = {});
    void requestAsync(const std::string& path, platform::HttpMethod method,
                      const std::vector<std::string>& parameters, Callback callback, bool immediate,
                      Dropped dropped = {});
    void requestAsync(const std::string& path, platform::HttpMethod method,
                      const std::vector<std::string>& parameters, std::string_view body, Callback callback,
                      bool immediate, Dropped dropped = {});

    void SetException(ExceptionHandler handler);
    // What dropping the parked requests hands play to; nothing without one.
    void SetMoveIntro(MoveIntroHandler handler);
    // Both handlers by name. Not kept: the client goes with the application that made it.
    void listHooks(HookSlots& into) const;
    // Sends every parked request again with a freshly built query string, or drops them all when
    // there are kPendingLimit or more.
    void SendPendingRequest();
    void ClearPendingRequest();
    bool IsPendingRequest() const;

    void SetHeader(std::uint32_t userIndex, std::string gameVersion, std::string platform,
                   std::uint32_t tableVersion, std::uint32_t loginToken);
    void SetHeaderUserData(std::uint32_t userIndex, std::uint32_t loginToken);
    void SetHeaderTableVersion(std::uint32_t tableVersion);
    void SetHeaderGameVersion(std::string gameVersion);
    // Also kept on the device under "SERVER" for the next start.
    void SetHeaderServer(std::uint32_t server);
    void SetBaseUrl(std::string url);
    const std::string& GetBaseUrl() const;

    // The server parses this form as it stands: "&&" separators, the key "flatform", nothing
    // URL-encoded, fixed order. It carries the login token, so it is never logged.
    std::string makeHeaderQueryString() const;
    // The header's user index, which the reads name in their path.
    std::uint32_t userIndexValue() const;
    // What the account messages send of the header in their own fields.
    std::uint32_t headerServer() const { return header.server; }
    const std::string& headerPlatform() const { return header.platform; }
    const std::string& headerGameVersion() const { return header.gameVersion; }
    // Field 0 of every request table.
    flatbuffers::Offset<GameWeb::Document::Protocol::Definition::proto_header> getHeaderOffset(
        flatbuffers::FlatBufferBuilder& builder) const;

private:
    void send(const std::string& path, platform::HttpMethod method,
              const std::vector<std::string>* parameters, std::string_view body, Callback callback,
              bool immediate, Dropped dropped);
    std::shared_ptr<platform::HttpRequest> makeHttpRequest(const std::string& path,
                                                           platform::HttpMethod method,
                                                           const std::vector<std::string>* parameters,
                                                           std::string_view body, EventStateInfo& state);
    void onHttpRequestCompleted(platform::HttpClient& client,
                                const std::shared_ptr<platform::HttpResponse>& response);
    void onReplyAccepted(EventStateInfo& state);
    void onServerException(EventStateInfo& state, const GameWeb::data_onException& record);
    void park(EventStateInfo& state, const GameWeb::data_onException& record);
    void report(const GameWeb::data_onException& record) const;
    std::unique_ptr<EventStateInfo> take(EventStateInfo* state);
    void deleteStateInfo(EventStateInfo* state);
    // Deletes a state given up without a reply, then tells its sender.
    void drop(EventStateInfo* state);
    std::uint32_t loginTokenValue() const;

    std::deque<EventStateInfo*> pendingRequests;
    std::string baseUrl;
    ExceptionHandler exceptionHandler;
    MoveIntroHandler moveIntroHandler;
    int timeout = kTimeoutSeconds;
    GameWeb::data_header header;
    // Owns every state, parked or in flight, so a reply can only reach a state that still exists.
    std::unordered_map<EventStateInfo*, std::unique_ptr<EventStateInfo>> states;
    std::unordered_map<std::string, std::size_t> answeredByPath;
    // Response handlers hold this weakly: a reply that arrives after the client is gone is dropped.
    std::shared_ptr<WebClient*> self;
};
