#pragma once

#include "features/content_entry/content_deck_popup.h"

class AncientBossDeckView;

// The ancient boss's entry: the event's team, the free entries left or, once they are used up,
// the countdown to the next, and only a free start, which takes a full team of five.
class AncientBossContentPopup : public ContentDeckPopup {
public:
    static constexpr const char* kName = "AncientBossContentPopup";

    static AncientBossContentPopup* create();

    void initUI() override;
    using ContentDeckPopup::showPopup;
    // Reads the team's deck first, then opens.
    void showPopup(DeckChanged callback) override;
    // Stops the countdown; the event screen counts the wait while this is hidden.
    void hidePopup() override;
    void onClickPriceButton() override {}
    void onClickFreeButton() override;
    void startBattle() override;

    void recvContentDeckIdx(const DeckChanged& callback);
    void minusRestTime();
    void drawRestTime();
    // Whether its start button counts the rest time down now.
    bool isCountingDown() const;
    void recvEnterDungeon(const char* reply);

    const char* getTypeName() const override { return "AncientBossContentPopup"; }

protected:
    AncientBossContentPopup() = default;
};

// The ancient boss's team change after the team fell: the team in its own editor, where the
// fallen are replaced, and one button that sends the new team once every possible change is
// made. No way out but the dungeon's own exit; the battle waits paused until the server takes
// the team.
class AncientBossChangingContentPopup : public ContentDeckPopup {
public:
    static constexpr const char* kName = "AncientBossChangingContentPopup";

    static AncientBossChangingContentPopup* create();

    void initUI() override;
    using ContentDeckPopup::showPopup;
    // The callback is the battle's, told true once the new team is taken.
    void showPopup(DeckChanged callback) override;
    DeckView* getDeckView() const override;
    void onClickPriceButton() override {}
    void onClickFreeButton() override { startBattle(); }
    void startBattle() override;

    // The editor's count of refilled slots: the button's count and whether it may be pressed.
    void onChangeDeckCount(int refilled, bool allChanged);
    void recvChangeDeckData(const char* reply);

    AncientBossDeckView* getAncientBossDeckView() const { return ancientBossDeckView; }

    const char* getTypeName() const override { return "AncientBossChangingContentPopup"; }

protected:
    AncientBossChangingContentPopup() = default;

private:
    void drawChangeCount(int made);

    AncientBossDeckView* ancientBossDeckView = nullptr;
};
