#pragma once
#include <vector>

#include "features/content_entry/content_deck_popup.h"

class InfoPubDungeon;
class InfoPubDungeonFloor;
class InfoPubDungeonTile;
class InfoWorldMap;

// The entry popup of the pub dungeon: the pub team in the team editor and, while the day's free
// entries last, a free entry and an advert entry whose run offers three buffs at each choice
// instead of one. Once they are spent the next entry costs gems, its price rising with each paid
// entry. The entry's reply names the floors of the run, which become the player's floor list.
class PubDungeonContentPopup : public ContentDeckPopup {
public:
    static constexpr const char* kName = "PubDungeonContentPopup";

    static PubDungeonContentPopup* create();

    void initUI() override;
    using ContentDeckPopup::showPopup;
    void showPopup(DeckChanged callback) override;
    // The end of the deck index read: shown with the pub team and the buttons that apply.
    void recvData(const char* reply);
    void drawButtons();
    // The base paid flow: the team warnings, the gem confirmation, then the entry.
    void onClickPriceButton() override;
    void onClickFreeButton() override;
    void startBattle() override;
    void recvEnterDungeon(const char* reply);

    void onClick_ADS(ZubNode::ZubButtonItem* sender);
    void callAds();
    // Only a watched video (0) enters; the failures show their untouchable toast.
    void checkAdsResult(int result);

    ZubNode::ZubSpriteButton* getAdsButton() const { return adsButton; }

    // The map record of a floor tile: place and field from the tile, monsters and levels from the
    // floor's record, the kill target from the tile's pattern, the drops from its reward sets.
    static InfoWorldMap* makeTileMap(const InfoPubDungeonTile& tile, const InfoPubDungeon& floor);
    // The floor's ten drops from the tile's reward sets 1 to 5 in turn, each set's entries 1 to 5
    // in turn; missing sets and empty entries are skipped.
    static void fillTileDrops(const InfoPubDungeonTile& tile, InfoWorldMap& map);

    const char* getTypeName() const override { return kName; }

protected:
    PubDungeonContentPopup() = default;

private:
    // The reward steps of a watched (or skipped) advert: counted, reported, three buffs, entered.
    void enterByAdvert();
    // The pub team checks, ending in `then`.
    void checkTeam(bool withSound, std::function<void()> then);
    int nextPrice() const;
    void placeAdsButton(bool pass, float x);

    ZubNode::ZubSpriteButton* adsButton = nullptr;
};
