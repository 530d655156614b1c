#pragma once
#include <flatbuffers/flatbuffers.h>

#include <concepts>
#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "common_generated.h"
#include "net/frame/message.h"
#include "net/frame/verified_reply.h"
#include "net/global.h"
#include "net/reply_reader.h"

// Sends a declared message and hands its handler the reply only once it has been verified against
// the message's reply table. Main thread only, like the web client.
class MessageFrame {
public:
    using HeaderOffset = flatbuffers::Offset<GameWeb::Document::Protocol::Definition::proto_header>;
    using Options = MessageOptions;

    // Requests start this small and grow in the request pool.
    static constexpr std::size_t kInitialBuilderSize = 128;

    // A message with a body: `fill(builder, header)` builds the values and returns the request
    // table, with the header (null when the message has none) in field 0.
    template <BodyTable Request, class Reply, class Fill, class Handler>
    static void send(const Message<Request, Reply>& message, Fill&& fill, Handler handler,
                     Options options = {}) {
        WebClient& web = *Global::Instance()->Web();
        flatbuffers::FlatBufferBuilder builder(kInitialBuilderSize, Global::Instance()->MemPool());
        const HeaderOffset header = message.header ? web.getHeaderOffset(builder) : HeaderOffset();
        const flatbuffers::Offset<Request> root = std::forward<Fill>(fill)(builder, header);
        builder.Finish(root);
        web.SendDirectRPC(std::string(message.path), message.method, builder,
                          replyHandler(message, std::move(handler), options), false,
                          std::move(options.dropped));
    }

    // A message without a body: each parameter becomes one path segment.
    template <class Reply, class Handler>
    static void send(const Message<NoBody, Reply>& message, const std::vector<std::string>& parameters,
                     Handler handler, Options options = {}) {
        Global::Instance()->Web()->SendDirectRPC(std::string(message.path), message.method, parameters,
                                                 replyHandler(message, std::move(handler), options), false,
                                                 std::move(options.dropped));
    }

    // A read whose one path parameter is the player's user index.
    template <class Reply, class Handler>
    static void sendForUser(const Message<NoBody, Reply>& message, Handler handler, Options options = {}) {
        Global::Instance()->Web()->SendDirectRead(std::string(message.path),
                                                  replyHandler(message, std::move(handler), options), false,
                                                  std::move(options.dropped));
    }

    // A read whose path parameters are the player's user index, then the given ones.
    template <class Reply, class Handler>
    static void sendForUser(const Message<NoBody, Reply>& message, const std::vector<std::string>& after,
                            Handler handler, Options options = {}) {
        WebClient& web = *Global::Instance()->Web();
        std::vector<std::string> parameters{std::to_string(web.userIndexValue())};
        parameters.insert(parameters.end(), after.begin(), after.end());
        web.SendDirectRead(std::string(message.path), parameters,
                           replyHandler(message, std::move(handler), options), false,
                           std::move(options.dropped));
    }

    // The transport callback of a message: verifies the body, reads the result field, asks the
    // scene gate, then calls `handler(const VerifiedReply<Reply>&)`. False tells the transport the
    // reply was refused; a reply dropped by the gate counts as handled. Without a gate installed
    // there is no scene layer to ask, and the handler runs.
    template <class Request, class Reply, class Handler>
    static EventStateInfo::Callback replyHandler(const Message<Request, Reply>& message, Handler handler,
                                                 const Options& options = {}) {
        return [message, handler = std::move(handler), gate = options.sceneGate, refused = options.refused](
                   const char* body, std::size_t length) {
            const Reply* table = ReplyReader::read<Reply>(body, length, message.name, message.path);
            std::int32_t result = 0;
            if (table != nullptr && !reply_result::read(message.result, body, length, result)) {
                ReplyReader::refuse(message.name, message.path, length, "result field is of another width");
                table = nullptr;
            }
            if (table == nullptr) {
                if (refused) refused();
                return false;
            }
            if (message.needsScene && gate && !gate()) return true;
            handler(VerifiedReply<Reply>(*table, body, length, message.result, result));
            return true;
        };
    }
};
