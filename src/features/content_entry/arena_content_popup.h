#pragma once
#include "features/content_entry/content_deck_popup.h"

// The classic arena's entry popup (team of slot type 1): the ticket state on its start button
// and a place button; the start hands over to the arena hub's matching.
class ArenaContentPopup : public ContentDeckPopup {
public:
    static constexpr const char* kName = "ArenaContentPopup";
    enum MATCHING_TYPE : int { MATCHING_RANK = 0, MATCHING_REPEAT = 1, MATCHING_NAMED = 2 };

    static ArenaContentPopup* create();

    void initUI() override;
    using ContentDeckPopup::showPopup;
    void showPopup(DeckChanged callback, MATCHING_TYPE type);
    void startBattle() override;
    void onClick_PlaceButton(ZubNode::ZubButtonItem* sender);
    ZubNode::ZubButtonItem* getStartButton() const;
    TextButton* getPlaceButton() const { return placeButton; }
    MATCHING_TYPE getMatchingType() const { return matchingType; }

    const char* getTypeName() const override { return kName; }

protected:
    ArenaContentPopup() = default;

private:
    void drawTicketButton();
    // The edit popup's answer for a named match.
    void matchNamed(const std::string& nickname);

    MATCHING_TYPE matchingType = MATCHING_RANK;
    TextButton* placeButton = nullptr;
};
