/*
 * Turns each request into a state object owned by one map keyed by its address; the address
 * travels with the HTTP request, so the reply finds its state again. Status 200 hands the body to
 * the callback and frees the state, status 500 is decoded into an error record that parks or drops
 * the request, and other statuses are re-sent until the retries run out, then parked. Parked
 * states wait until they are sent again or cleared. Callbacks may destroy the client, so code that
 * must go on after one first tests a weak handle.
 */
#include "net/web_client.h"

#include <algorithm>
#include <utility>

#include "net/reply_reader.h"
#include "net/web_helper.h"
#include "platform/core/log.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"

namespace {

using GameWeb::Document::Protocol::Definition::proto_onException;
using platform::HttpClient;
using platform::HttpMethod;
using platform::HttpRequest;
using platform::HttpResponse;

// Written without a blank after the colon; the server matches the lines as they stand.
constexpr const char* kBodyContentType = "Content-Type:application/octet-stream";
constexpr const char* kFormContentType = "Content-Type:x-www-form-urlencoded";

constexpr long kStatusOk = 200;
constexpr long kStatusServerException = 500;
// The error code asking the client to park the request until the player retries.
constexpr std::uint16_t kParkCode = 7;
// Root offset and the smallest table with a vtable: anything shorter holds no record.
constexpr std::size_t kSmallestErrorRecord = 12;

// The code and sub-code of a status-500 body; both 0 when the body holds no readable record.
// User indexes and other numbers are safe to log; texts may be the player's account id.
bool isLoggableParameter(const std::string& parameter) {
    // Digits only: "42" is logged as it stands, while "bob", "-5" and an empty text are not.
    return !parameter.empty() &&
           std::all_of(parameter.begin(), parameter.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Decodes in steps from cheap to thorough. The early returns hand back a record with just the
// response code filled in, so an unreadable body still gives the caller something to report.
GameWeb::data_onException readErrorRecord(const std::vector<char>& body, const std::string& url) {
    GameWeb::data_onException record;
    record.responseCode = kStatusServerException;
    // Must come before ReadScalar, which reads four bytes without knowing where the body ends.
    if (body.size() < kSmallestErrorRecord) return record;
    const auto root = flatbuffers::ReadScalar<std::int32_t>(body.data());
    // In a 40-byte body, root offsets 1 to 39 go on to the verifier. Plain ASCII text reads as an
    // offset of many millions and returns here, without the error line ReplyReader would log.
    if (root <= 0 || static_cast<std::size_t>(root) > body.size() - 1) return record;
    const proto_onException* table =
        ReplyReader::read<proto_onException>(body.data(), body.size(), "onException", url);
    if (table == nullptr) return record;
    record.code = table->code();
    record.subCode = table->sub_code();
    return record;
}

}  // namespace

WebClient::WebClient(std::string baseUrl)
    : baseUrl(std::move(baseUrl)), self(std::make_shared<WebClient*>(this)) {}

WebClient::~WebClient() {
    // Expires the weak handles first, so anything that runs while the states are destroyed already
    // sees the client as gone. The states are erased directly, not through drop(), so no dropped
    // handler runs either.
    self.reset();
    pendingRequests.clear();
    states.clear();
}

void WebClient::SendDirectRPC(const std::string& path, HttpMethod method,
                              flatbuffers::FlatBufferBuilder& builder, Callback callback, bool immediate,
                              Dropped dropped) {
    // The view borrows the builder's memory and is needed only until this call returns. The
    // builder must be finished, which GetBufferPointer asserts.
    const std::string_view body(reinterpret_cast<const char*>(builder.GetBufferPointer()), builder.GetSize());
    requestAsync(path, method, body, std::move(callback), immediate, std::move(dropped));
}

void WebClient::SendDirectRPC(const std::string& path, HttpMethod method,
                              const std::vector<std::string>& parameters, Callback callback, bool immediate,
                              Dropped dropped) {
    requestAsync(path, method, parameters, std::move(callback), immediate, std::move(dropped));
}

void WebClient::SendDirectRead(const std::string& path, Callback callback, bool immediate, Dropped dropped) {
    const std::vector<std::string> parameters{WebHelper::ToString(userIndexValue())};
    requestAsync(path, HttpMethod::Get, parameters, std::move(callback), immediate, std::move(dropped));
}

void WebClient::SendDirectRead(const std::string& path, const std::vector<std::string>& parameters,
                               Callback callback, bool immediate, Dropped dropped) {
    requestAsync(path, HttpMethod::Get, parameters, std::move(callback), immediate, std::move(dropped));
}

void WebClient::requestAsync(const std::string& path, HttpMethod method, std::string_view body,
                             Callback callback, bool immediate, Dropped dropped) {
    // The null list marks the body-only form. An empty list is not the same: makeHttpRequest
    // chooses the content type by the pointer, not by the number of parameters.
    send(path, method, nullptr, body, std::move(callback), immediate, std::move(dropped));
}

void WebClient::requestAsync(const std::string& path, HttpMethod method,
                             const std::vector<std::string>& parameters, Callback callback, bool immediate,
                             Dropped dropped) {
    send(path, method, &parameters, {}, std::move(callback), immediate, std::move(dropped));
}

void WebClient::requestAsync(const std::string& path, HttpMethod method,
                             const std::vector<std::string>& parameters, std::string_view body,
                             Callback callback, bool immediate, Dropped dropped) {
    send(path, method, &parameters, body, std::move(callback), immediate, std::move(dropped));
}

void WebClient::SetException(ExceptionHandler handler) { exceptionHandler = std::move(handler); }

void WebClient::SetMoveIntro(MoveIntroHandler handler) { moveIntroHandler = std::move(handler); }

void WebClient::listHooks(HookSlots& into) const {
    addHookSlot(into, "WebClient", "exception", static_cast<bool>(exceptionHandler));
    addHookSlot(into, "WebClient", "moveIntro", static_cast<bool>(moveIntroHandler));
}

void WebClient::SendPendingRequest() {
    if (pendingRequests.empty()) return;
    // 19 parked requests are sent again; 20 are dropped.
    if (pendingRequests.size() >= kPendingLimit) {
        ClearPendingRequest();
        // A copy, so the handler may install another one while it runs.
        const MoveIntroHandler handler = moveIntroHandler;
        if (handler) handler(Language::Lang("common_1180"));
        return;
    }
    HttpClient& client = HttpClient::getInstance();
    while (!pendingRequests.empty()) {
        EventStateInfo* state = pendingRequests.front();
        // A login token, table version or server changed while the request was parked must reach
        // the server.
        state->queryString = makeHeaderQueryString();
        // Only the URL changes. Method, headers, body and user data stay from the first send, so
        // the reply still leads to this state.
        state->request->setUrl(state->url + state->queryString);
        client.send(state->request);
        pendingRequests.pop_front();
    }
}

void WebClient::ClearPendingRequest() {
    // Taken out first: a sender told of its dropped request may park or clear again.
    std::deque<EventStateInfo*> dropping;
    dropping.swap(pendingRequests);
    const std::weak_ptr<WebClient*> alive = self;
    for (EventStateInfo* state : dropping) {
        // A dropped handler may have destroyed the client, and with it the states still listed
        // here.
        if (alive.expired()) return;
        drop(state);
    }
}

bool WebClient::IsPendingRequest() const { return !pendingRequests.empty(); }

std::size_t WebClient::answeredCount(const std::string& path) const {
    const auto found = answeredByPath.find(path);
    return found != answeredByPath.end() ? found->second : 0;
}

void WebClient::send(const std::string& path, HttpMethod method, const std::vector<std::string>* parameters,
                     std::string_view body, Callback callback, bool immediate, Dropped dropped) {
    HttpClient& client = HttpClient::getInstance();
    client.setTimeoutForConnect(timeout);
    client.setTimeoutForRead(timeout);

    auto owned = std::make_unique<EventStateInfo>();
    owned->callback = std::move(callback);
    owned->dropped = std::move(dropped);
    EventStateInfo& state = *owned;
    // Ownership moves into the map but the object stays in place, so the reference and its address
    // remain valid. The entry must exist before sending, as a reply without one is ignored.
    states.emplace(&state, std::move(owned));
    state.request = makeHttpRequest(path, method, parameters, body, state);
    // This choice covers the first attempt only; automatic retries and parked requests go through
    // the ordinary send.
    if (immediate) {
        client.sendImmediate(state.request);
    } else {
        client.send(state.request);
    }
}

std::shared_ptr<HttpRequest> WebClient::makeHttpRequest(const std::string& path, HttpMethod method,
                                                        const std::vector<std::string>* parameters,
                                                        std::string_view body, EventStateInfo& state) {
    std::string target = path;
    std::string logged = path;
    if (parameters != nullptr) {
        for (const std::string& parameter : *parameters) {
            target.append("/").append(WebHelper::UrlEncode(parameter));
            logged.append("/").append(isLoggableParameter(parameter) ? parameter : "*");
        }
    }
    state.path = path;
    state.url = baseUrl + target;
    state.logUrl = baseUrl + logged;
    // Kept apart from both URLs, so the login token stays out of log lines and the string can be
    // rebuilt for a parked request.
    state.queryString = makeHeaderQueryString();

    auto request = std::make_shared<HttpRequest>();
    request->setUrl(state.url + state.queryString);
    request->setMethod(method);
    request->setHeaders({parameters != nullptr ? kFormContentType : kBodyContentType});
    const std::weak_ptr<WebClient*> alive = self;
    request->setResponseHandler([alive](HttpClient& client, const std::shared_ptr<HttpResponse>& response) {
        // Only the raw pointer is kept across the call, so a client destroyed by a callback reads as
        // gone to the rest of the handling.
        WebClient* owner = nullptr;
        if (const std::shared_ptr<WebClient*> held = alive.lock()) owner = *held;
        if (owner != nullptr) owner->onHttpRequestCompleted(client, response);
    });
    if (!body.empty()) request->setBody(body);
    // A borrowed address that keeps nothing alive: the reply handler uses it as a map key and
    // reads the state only if it is found.
    request->setUserData(&state);
    return request;
}

void WebClient::onHttpRequestCompleted(HttpClient& client, const std::shared_ptr<HttpResponse>& response) {
    // Looks up the address without reading through it, since the state may already be gone.
    const auto found = states.find(static_cast<EventStateInfo*>(response->request()->userData()));
    if (found == states.end()) return;
    EventStateInfo& state = *found->second;
    state.request = response->request();
    state.response = response;

    const long status = response->responseCode();
    if (status == kStatusOk) {
        onReplyAccepted(state);
        return;
    }
    platform::Log::warning(ZubUtils::format("[responseCode:%ld] => %s", status, state.logUrl));
    if (status != kStatusServerException) {
        // The failed reply is released now, so its body is not held while the request waits for
        // another attempt.
        state.response.reset();
        // With 2 retries left, the first two failures are sent again and the third is parked.
        // Nothing here refills the count, so a parked request sent again after that is parked at
        // its next failure.
        if (state.retriesLeft >= 1) {
            --state.retriesLeft;
            // Sends the same request with its query string as it was; only SendPendingRequest
            // rebuilds that.
            client.send(state.request);
            return;
        }
        park(state, GameWeb::data_onException{status, 0, 0});
        return;
    }
    const GameWeb::data_onException record = readErrorRecord(response->body(), state.logUrl);
    state.response.reset();
    onServerException(state, record);
}

void WebClient::onReplyAccepted(EventStateInfo& state) {
    platform::Log::info(ZubUtils::format("[200] => %s", state.logUrl));
    ++answeredByPath[state.path];
    // Out of the client before the callback runs: the callback may send, clear or close the client.
    const std::unique_ptr<EventStateInfo> owned = take(&state);
    if (!owned->callback) return;
    // The body belongs to the response held by the local owner, so it outlives a callback that
    // destroys the client.
    const std::vector<char>& body = owned->response->body();
    const std::weak_ptr<WebClient*> alive = self;
    // False means the callback could not use the reply. This is reported as status 200 with code
    // 0, and the request is not sent again.
    if (owned->callback(body.data(), body.size())) return;
    platform::Log::error(ZubUtils::format("[200] reply refused => %s", owned->logUrl));
    if (!alive.expired()) report(GameWeb::data_onException{kStatusOk, 0, 0});
}

void WebClient::onServerException(EventStateInfo& state, const GameWeb::data_onException& record) {
    if (record.code == kParkCode) {
        park(state, record);
        return;
    }
    const std::weak_ptr<WebClient*> alive = self;
    // The sender hears of the drop before the exception handler does. The record belongs to the
    // caller, so it survives the deletion of the state.
    drop(&state);
    if (!alive.expired()) report(record);
}

void WebClient::park(EventStateInfo& state, const GameWeb::data_onException& record) {
    // Queued before reporting, so a handler that calls SendPendingRequest at once finds this
    // request too. The states map still owns it; the queue only borrows the pointer.
    pendingRequests.push_back(&state);
    report(record);
}

void WebClient::report(const GameWeb::data_onException& record) const {
    // A copy, so the handler may install another one while it runs.
    const ExceptionHandler handler = exceptionHandler;
    if (handler) handler(record);
}

std::unique_ptr<EventStateInfo> WebClient::take(EventStateInfo* state) {
    const auto found = states.find(state);
    if (found == states.end()) return nullptr;
    // Moved out before the entry is erased, so the object lives on with the caller at the same
    // address.
    std::unique_ptr<EventStateInfo> owned = std::move(found->second);
    states.erase(found);
    return owned;
}

void WebClient::deleteStateInfo(EventStateInfo* state) {
    if (state == nullptr) return;
    states.erase(state);
}

// The state must already be out of pendingRequests, because deleting it here leaves the queue
// untouched. ClearPendingRequest empties the queue first, and onServerException drops only a
// request that was in flight.
void WebClient::drop(EventStateInfo* state) {
    if (state == nullptr) return;
    // Moved out first, since deleting the state would destroy the handler with it.
    const Dropped dropped = std::move(state->dropped);
    deleteStateInfo(state);
    // Runs last and no member is used after it, because the handler may destroy the client.
    if (dropped) dropped();
}
