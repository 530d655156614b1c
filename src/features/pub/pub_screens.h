#pragma once
#include <cstdint>

// What the pub's screens share: the contribution reply every sender reads, the redraw of the
// master's popup after a reply and the screens the pub NPCs open.
namespace pub_screens {

constexpr std::int32_t kContributeDone = 127;

// The reply of "v1/user/pub/contributeUserPub", already verified by the message frame; a null
// reply reads as result 0, a failure.
class ContributeReply {
public:
    explicit ContributeReply(const char* reply) : body(reply) {}
    std::int32_t result() const;
    std::int32_t level() const;
    // The EXP, the day's contribution and the ad wait; with `levelUpItems` the items put in too.
    void storeCounters(bool levelUpItems) const;
    // The new holdings of what was taken: a piece of equipment leaves, other amounts are set.
    void applyHoldings() const;
    // Stores the pub level; a higher one re-enters the pub and counts event quest 17.
    void storeLevel() const;

private:
    const char* body;
};

// A higher pub level re-enters the pub field and counts event quest 17; true when it rose.
bool levelRose(int oldLevel, int newLevel);
// The master's popup draws its information tab again, when the HUD still holds it.
void redrawInfoPopup();
// A watched advert that paid for a pub reward counts as one: portrait trigger 1033, daily quest
// 1036 and the advert draw count.
void countAdvertView();
// The detail information of the pub's levels, which every pub NPC's screen opens.
void openDetailInfo();
// The guest book, once its reads are answered.
void openGuestBook(const char* reply);

}  // namespace pub_screens
