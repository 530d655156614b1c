#pragma once
#include <array>

#include "features/summons/summon_popup.h"
#include "toolkit/node_forwards.h"

struct RewardedAdvert;

// The zuvuvor and data-chip summon popup, its kind fixed when made: one or ten summons with gems,
// one by advert, and the table of chances. Each tap on a shop banner builds a new one; hiding
// removes it.
class GachaPopup : public SummonPopup {
public:
    enum GACHA_TYPE : int { GACHA_ZUVUVOR = 0, GACHA_DATACHIP = 1 };
    static constexpr const char* kName = "GachaPopup";
    static constexpr std::size_t kLines = 8;

    static GachaPopup* create(GACHA_TYPE type);

    GACHA_TYPE getGachaType() const { return gachaType; }
    void initUI() override;
    // Reads the kind's state, then shows and draws.
    void showPopup() override;
    void onClick_Button(ZubNode::ZubButtonItem* sender) override;
    // `firstShow` on the show that made the popup visible.
    void drawUI(bool firstShow);
    void update(float dt) override;
    // Kind 0 one summon, 1 ten; the server checks the rest.
    void summonStart(int kind, bool byAd);
    // The chance table in the HUD's reward popup.
    void showChanceTable();

    // --- The advert summon (gacha_popup_ads.cpp) ---
    void sendAdsTimeCheck();
    void recvAdsTimeCheck(const char* reply);
    void callBackRewardedAds(int result);
    bool checkAdsResult(int result);

    ZubNode::ZubLabel* getLine(std::size_t line) const { return line < kLines ? lines[line] : nullptr; }
    platform::Scale9Sprite* getBoxPicture() const { return boxPicture; }

    const char* getTypeName() const override { return "GachaPopup"; }

protected:
    explicit GachaPopup(GACHA_TYPE type) : gachaType(type) {}
    bool init() override;

private:
    const RewardedAdvert& advert() const;
    void drawLines();

    GACHA_TYPE gachaType;
    platform::Scale9Sprite* boxPicture = nullptr;
    platform::Node* conditions = nullptr;
    std::array<ZubNode::ZubLabel*, kLines> lines{};
};
