#pragma once
#include <string>

#include "scene/popup_base.h"

class InfoCharacter;
class TextButton;
namespace platform {
class Sprite;
}  // namespace platform

// The legend hero quests (event type 58), in tabs by category, and the final reward (category 6)
// that gives the hero's legend form once every other quest is received. Its cells are built by the
// event quest screens; here are its reads and the final reward's claim.
class LegendQuestPopup : public PopupBase {
public:
    static constexpr const char* kName = "LegendQuestPopup";
    static constexpr int kEvent = 58;
    static constexpr int kFinalCategory = 6;

    // Autoreleased; null when it cannot be initialised.
    static LegendQuestPopup* create();
    void initUI() override;
    // Reads the event, then shows on the reply.
    void showPopup() override;
    // After a cell's collection: reads again, keeping the list's scroll.
    void onGetReward();
    void recvRead(const char* reply, bool keepOffset);
    // The final reward's claim.
    void onClick_GetReward();
    void recvFinalReward(const char* reply);
    void onBannerLoaded(const std::string& path);
    // The hero a finished legend quest gave: revealed by the HUD's summon overlay. Nothing shows
    // without a hero.
    void recvHeroData(InfoCharacter* hero);
    // The reply of the legend form's update for that hero.
    void recvHeroData(const char* reply, int hero);
    void drawTabs() { ++tabDraws; }
    void drawInfo(bool keepOffset) {
        ++infoDraws;
        keptOffset = keepOffset;
    }

    TextButton* getFinalRewardButton() const { return finalRewardButton; }
    int getSelectedTab() const { return selectedTab; }
    int getFirstOpenTab() const { return firstOpenTab; }
    int getLastTab() const { return lastTab; }
    bool isFinalClaimable() const { return finalClaimable; }
    int getInfoDraws() const { return infoDraws; }
    bool getKeptOffset() const { return keptOffset; }
    const char* getTypeName() const override { return kName; }

private:
    LegendQuestPopup() = default;
    void readEvent(bool keepOffset);
    void updateTabs();

    platform::Sprite* banner = nullptr;
    TextButton* finalRewardButton = nullptr;
    int selectedTab = 0;
    int firstOpenTab = 0;
    int lastTab = 1;
    bool finalClaimable = false;
    int tabDraws = 0;
    int infoDraws = 0;
    bool keptOffset = false;
};
