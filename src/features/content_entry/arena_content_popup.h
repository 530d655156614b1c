#pragma once
#include <functional>
#include <string>

#include "features/content_entry/content_deck_popup.h"

// What the arena entry popups share: the place button opening the formation board of the arena
// kind chosen in the hub, the start button, and the name asked for a match against a named player.
class ArenaEntryPopup : public ContentDeckPopup {
public:
    void initUI() override;
    void onClick_PlaceButton(ZubNode::ZubButtonItem* sender);
    // The free button while it is shown, else the price button.
    ZubNode::ZubButtonItem* getStartButton() const;
    TextButton* getPlaceButton() const { return placeButton; }

protected:
    ArenaEntryPopup() = default;

    // The edit popup for the opponent's nickname. An empty name or the player's own is refused
    // with an alert and the edit popup stays; another hides it and goes to `matched`.
    void askNickname(std::function<void(const std::string&)> matched);
    // Hides both start buttons and shows the place button, before a show draws its start button.
    void resetStartButtons();

    TextButton* placeButton = nullptr;
};

// The classic arena's entry popup (team of slot type 1): the ticket state on its start button
// and a place button; the start hands over to the arena hub's matching.
class ArenaContentPopup : public ArenaEntryPopup {
public:
    static constexpr const char* kName = "ArenaContentPopup";
    enum MATCHING_TYPE : int { MATCHING_RANK = 0, MATCHING_REPEAT = 1, MATCHING_NAMED = 2 };

    static ArenaContentPopup* create();

    using ContentDeckPopup::showPopup;
    void showPopup(DeckChanged callback, MATCHING_TYPE type);
    void startBattle() override;
    MATCHING_TYPE getMatchingType() const { return matchingType; }

    const char* getTypeName() const override { return kName; }

protected:
    ArenaContentPopup() = default;

private:
    void drawTicketButton();
    // The hub's matching against that nickname, any opponent for an empty one.
    void matchNamed(const std::string& nickname);

    MATCHING_TYPE matchingType = MATCHING_RANK;
};
