#pragma once
#include "features/content_entry/content_deck_popup.h"

struct DungeonEntryCounts;
class UserInfo;
class GameScene;

// The egg and carrot pet dungeons: the day's free entries, then a ticket that gives them back,
// then gems. Opened from the damage test field, the popup only picks that field's team.
class PetDungeonContentPopup : public ContentDeckPopup {
public:
    struct Content {
        int slotType;
        const char* title;
        DungeonEntryCounts UserInfo::*counts;
        int ticketItem;
        void (GameScene::*join)();
        // Hides the HUD's pet dungeon popup that opened this one.
        void (*hideOpener)();
    };

    void initUI() override;
    using ContentDeckPopup::showPopup;
    void showPopup(DeckChanged callback) override;
    void onClickFreeButton() override;
    void startBattle() override;
    void drawButton();
    bool isTicketOffered() const { return ticketOffered; }

protected:
    explicit PetDungeonContentPopup(const Content& content) : content(content) {}

private:
    DungeonEntryCounts& counts() const;
    int paidPrice() const;

    Content content;
    // The free button offers the ticket now.
    bool ticketOffered = false;
};

class EggContentPopup : public PetDungeonContentPopup {
public:
    static constexpr const char* kName = "EggContentPopup";
    static EggContentPopup* create();
    const char* getTypeName() const override { return kName; }

protected:
    EggContentPopup();
};

class CarrotContentPopup : public PetDungeonContentPopup {
public:
    static constexpr const char* kName = "CarrotContentPopup";
    static CarrotContentPopup* create();
    const char* getTypeName() const override { return kName; }

protected:
    CarrotContentPopup();
};
