#pragma once
#include <cstdint>
#include <string>

#include "features/content_entry/arena_content_popup.h"
#include "net/messages/packet_manager_arena.h"

// The new arena's entry popup (team of slot type 27): a full team fights either the opponents
// ticked in the new arena hub, first to last, or a player named by nickname. The start shows the
// opponent-found popup, asks the server for the opponent's team and opens the arena scene.
class NewArenaContentPopup : public ArenaEntryPopup {
public:
    static constexpr const char* kName = "NewArenaContentPopup";
    enum MATCHING_TYPE : int { MATCHING_CHOSEN = 0, MATCHING_NAMED = 1 };

    static NewArenaContentPopup* create();

    using ContentDeckPopup::showPopup;
    void showPopup(DeckChanged callback, MATCHING_TYPE type);
    // Only a team of five heroes starts; the other warnings are the usual ones.
    void onClickFreeButton() override;
    void startBattle() override;
    // The matching request; `fromList` for the first ticked opponent, whose entry `idx` is.
    void sendMatchingUserInfo(bool fromList, const std::string& nickname, std::uint32_t idx);
    void recvMatchingUserInfo(PacketManager::Arena::NewArenaOpponent& opponent, bool fromList,
                              const std::string& nickname, std::uint32_t idx);
    MATCHING_TYPE getMatchingType() const { return matchingType; }

    const char* getTypeName() const override { return kName; }

protected:
    NewArenaContentPopup() = default;

private:
    void drawStartButton();
    // The opponent-found popup, running `found` once its wait is over.
    void showOpponentFound(PopupBase::Callback found);
    // The first ticked opponent's match: the server is told of the start, then the team asked.
    void matchFirstChosen();

    MATCHING_TYPE matchingType = MATCHING_CHOSEN;
};
