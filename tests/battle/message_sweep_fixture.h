#pragma once
// The booted main scene, with its HUD and battle, that the message and screen sweeps send from: a
// transport answering with generated replies, refusals and drops, and the player state in which
// every message can be sent. After each answer the loading cover must be down.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "content_play_field.h"
#include "message_descriptors.h"
#include "message_sweep_drivers.h"
#include "reply_transport.h"
#include "support/reply_generator.h"

namespace message_sweep {

// The generated replies each message gets; fixed, so that a failure repeats.
inline constexpr std::uint32_t kSweepSeeds[] = {1, 2, 3, 4, 5};

class SweepTest : public ContentPlayTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Until every request has its answer and what the answers started has run.
    static void settle();

    // The driver sent once with its requests answered so; the cover down afterwards and the popups
    // it left closed. Answers the descriptors its requests named.
    std::set<const Descriptor*> send(const MessageDriver& driver, ReplyTransport::Mode mode, std::uint32_t seed,
                                     std::int32_t code, const std::string& how);
    // The driver sent with each seed, then with each failure code its messages know and an unknown
    // one, then dropped.
    void sweep(const MessageDriver& driver);

    std::optional<support::ReplyGenerator> generator;
    std::vector<Descriptor> all;
    std::shared_ptr<ReplyTransport> transport;
    std::size_t replies = 0;
};

}  // namespace message_sweep
