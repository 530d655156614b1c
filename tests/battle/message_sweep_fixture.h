#pragma once
// The booted main scene, with its HUD and battle, that the message and screen sweeps send from: a
// transport answering with generated replies, refusals, replies failing verification and drops,
// and the player state in which every message can be sent. After each answer the loading cover
// must be down.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "content_play_field.h"
#include "data/guild/info_guild.h"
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
    // One settling without the wait for a cover that stays up.
    static void settleRounds();
    static void giveUpParked();

    // Whether the screens are closed before the answers arrive or after them.
    enum class Closing { AfterAnswer, WhileOut };
    // The driver sent once with its requests answered so; the cover down afterwards and the popups
    // it left closed. Answers the descriptors its requests named.
    std::set<const Descriptor*> send(const MessageDriver& driver, ReplyTransport::Mode mode, std::uint32_t seed,
                                     std::int32_t code, const std::string& how,
                                     Closing closing = Closing::AfterAnswer);
    // The driver sent with each seed, then with each failure code its messages know and an unknown
    // one, then with replies failing verification, then dropped. With `whileOut`, once more with its
    // screens closed while the requests are out, and once left unanswered until it is given up.
    // With `Answers::Threaded`, only the answers whose way differs on the network thread: one
    // generated, dropped, closed while out and given up; the others take the same way there and
    // differ only in what the main thread reads of them.
    enum class Answers { Every, Threaded };
    void sweep(const MessageDriver& driver, bool whileOut = false, Answers answers = Answers::Every);
    // The answers that meet the screens' own lifetime: closed while out, then given up.
    void sendWhileOut(const MessageDriver& driver);

    // What a sweep of screens checks beside the cover: after the answers, with the screens still
    // as the answers left them, and right after they are closed.
    virtual void answered(const MessageDriver&, const std::string&, ReplyTransport::Mode) {}
    virtual void closed(const MessageDriver&, const std::string&) {}
    // A fault known of what the driver opens, whose fix is still to come: reported, not failed.
    virtual const char* knownFault(const MessageDriver&) const { return nullptr; }
    static void closeScreens();
    // The player state of a case's start again, for a case that walks on after answers that took
    // from it (a list read that no longer names the sample piece).
    void renewPlayerState();

    std::optional<support::ReplyGenerator> generator;
    std::vector<Descriptor> all;
    std::shared_ptr<ReplyTransport> transport;
    std::size_t replies = 0;
    // What the generated replies write of the player and the case's start does not set: the name
    // (the guild window takes the player for its master by it), the main quest and the guild's
    // record. Put back as the case found it, and again before each walk of a summary.
    struct KeptPlayer {
        std::string nickname;
        int mainQuestIdx = 1;
        int mainQuestCount = 0;
        std::string guildName;
        std::string guildIntro;
        std::string guildNotice;
        std::array<int, 3> guildLogo{};
        std::uint32_t guildExp = 0;
        std::array<int, 17> guildCounts{};
        std::vector<StructGuildSkill> guildSkills;
        std::array<bool, 5> guildFlags{};
        std::uint8_t guildRaidState = 0;
        // The arena kind chosen last, which the arena screens' tabs and shortcuts change.
        std::int16_t arenaSelectType = 0;
        void take();
        void putBack() const;
    } kept;
    // The answers of the send running now.
    struct Answer {
        ReplyTransport::Mode mode = ReplyTransport::Mode::Generated;
        std::uint32_t seed = 0;
        std::int32_t code = 0;
    } answering;
};

}  // namespace message_sweep
