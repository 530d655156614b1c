#pragma once
#include <concepts>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "platform/net/http_request.h"

// What the first field of a reply holds.
enum class ResultKind : std::uint8_t {
    None,     // field 0 holds data
    OneByte,  // uint8, success 0; an absent field reads as 0, a success
    Int32,    // int32, success 127; an absent field reads as 0, a failure
};

// How a handler reports a failure code its message knows.
enum class ResultReport : std::uint8_t { Toast, Alert };

// One known failure code of a message and the language key of its text. Alerts carry a title key.
struct ResultText {
    std::int32_t code = 0;
    const char* key = nullptr;
    ResultReport report = ResultReport::Toast;
    const char* titleKey = "common_1017";
};

// The request type of a message sent without a body: its values travel as path parameters.
struct NoBody {};

// A request table that travels as the body.
template <class T>
concept BodyTable = !std::same_as<T, NoBody>;

// One server message: everything the frame needs to build, send and check it. Declared once per
// message as a constant; the method that sends it adds only its values and its handler.
template <class RequestTable, class ReplyTable>
struct Message {
    using Request = RequestTable;
    using Reply = ReplyTable;

    std::string_view name;
    std::string_view path;
    platform::HttpMethod method = platform::HttpMethod::Post;
    ResultKind result = ResultKind::None;
    // The handler needs the main scene and the HUD; without them the reply is dropped.
    bool needsScene = false;
    // The request table starts with the header; messages sent before the player has a user index
    // leave it out.
    bool header = true;
    // The screen waits behind the loading cover for the answer: the frame raises it on send and
    // lowers it on every outcome (handled, refused, gated, dropped), so no handler has to.
    bool cover = false;
    // The failure codes the message knows; any other code is reported as unknown.
    std::span<const ResultText> failures = {};
    // The language key whose text, used as a format with the code, reports an unknown code.
    const char* unknownKey = "common_1004";
};

// What a sender adds to a message beyond its values and handler.
struct MessageOptions {
    // Whether the main scene and the HUD exist; asked before a handler that needs them runs.
    std::function<bool()> sceneGate;
    // Runs when the transport gives the request up without a reply.
    std::function<void()> dropped;
    // Runs when a reply fails verification, after the refusal is logged.
    std::function<void()> refused;
    // The loading cover of messages that declare one; unset, no cover is shown.
    std::function<void()> raiseCover;
    std::function<void()> lowerCover;
};
