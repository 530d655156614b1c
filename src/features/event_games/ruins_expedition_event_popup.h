#pragma once
#include <array>
#include <vector>

#include "platform/core/geometry.h"
#include "scene/popup_base.h"

class CellItem;
class CellMonster;
class GameButton;
class InfoMonster;
class InfoRuinsExpedition;
class RuinsExpeditionPlateCell;

namespace ZubNode {
class ZubButtonItem;
class ZubLabel;
class ZubSpriteButton;
}  // namespace ZubNode

namespace platform {
class Scale9Sprite;
class ScrollView;
class Sprite;
}  // namespace platform

// The ruins expedition (event 43): a path of plates climbing in rows, each a battle with a reward.
// A completed plate makes the plates it leads to playable; boss plates keep their boss's HP between
// attempts. The server keeps the completed plates and the bosses' HP; the popup works out what is
// playable, draws the path, shows the chosen plate and enters its battle through the event's deck.
class RuinsExpeditionEventPopup : public PopupBase {
public:
    static constexpr const char* kName = "RuinsExpeditionEventPopup";
    static constexpr int kEventType = 43;
    static constexpr int kColumns = 5;

    // 0 opens on the plate the path leads to.
    static RuinsExpeditionEventPopup* create(int startPlate);

    void initUI() override;
    void showPopup() override;
    using PopupBase::hidePopup;
    void hidePopup() override { hidePopup(true); }
    // Leaves the ruins dungeon when asked to and the player stands in it.
    void hidePopup(bool leave);

    void recvRuinsExpedition(const char* reply);
    void drawPlate();
    void drawInfo(InfoRuinsExpedition* plate, bool scroll);
    void drawAllClerar();
    void onClick_Cell(CellItem* cell);
    void onClick_Enter(ZubNode::ZubButtonItem* sender);
    void onClick_Exchange(ZubNode::ZubButtonItem* sender);
    void onClick_Info(ZubNode::ZubButtonItem* sender);
    void onClick_Close(ZubNode::ZubButtonItem* sender);
    void onChangeDeck(bool changed);

    // The x of a plate's column 1..5 on the path; false outside the five.
    static bool columnX(int position, float& x);
    static bool isBossPlate(const InfoRuinsExpedition& plate);

    int getExpedition() const { return startPlate; }
    int getCurrentPlate() const { return currentPlate; }
    bool getAllCleared() const { return allCleared; }
    bool getDeckChanged() const { return deckChanged; }
    const std::vector<RuinsExpeditionPlateCell*>& getPlateCells() const { return plateCells; }
    RuinsExpeditionPlateCell* cellOf(const InfoRuinsExpedition* plate) const;
    platform::ScrollView* getPath() const { return path; }
    platform::Sprite* getArrow() const { return arrow; }
    platform::Scale9Sprite* getInfoPanel() const { return infoPanel; }
    platform::Sprite* getPlateIcon() const { return plateIcon; }
    ZubNode::ZubLabel* getKindLabel() const { return kindLabel; }
    ZubNode::ZubLabel* getLevelLabel() const { return levelLabel; }
    platform::Scale9Sprite* getHpFrame() const { return hpFrame; }
    platform::Scale9Sprite* getHpFill() const { return hpFill; }
    CellMonster* getEnemyCell(int index) const { return enemyCells.at(static_cast<std::size_t>(index)); }
    GameButton* getEnterButton() const { return enterButton; }
    GameButton* getExchangeButton() const { return exchangeButton; }
    ZubNode::ZubSpriteButton* getInfoButton() const { return infoButton; }
    ZubNode::ZubSpriteButton* getCloseButton() const { return closeButton; }

    const char* getTypeName() const override { return kName; }

protected:
    explicit RuinsExpeditionEventPopup(int startPlate) : startPlate(startPlate) {}

private:
    void initInfoPanel(platform::Scale9Sprite* background);
    void initBottom(platform::Scale9Sprite* background);
    // Marks the plates from the reply and answers the current plate h (0 for none).
    int applyReply(const char* reply);
    void showStart(int current, int completedCount);
    void drawEnemies(const InfoRuinsExpedition& plate);
    void drawBossHp(const InfoRuinsExpedition& plate, InfoMonster* boss);
    void placeArrow(const InfoRuinsExpedition& plate);
    void introScroll();

    int startPlate = 0;
    int currentPlate = 0;
    bool deckChanged = false;
    bool allCleared = false;
    std::vector<RuinsExpeditionPlateCell*> plateCells;

    platform::Scale9Sprite* background = nullptr;
    platform::ScrollView* path = nullptr;
    platform::Sprite* arrow = nullptr;
    platform::Scale9Sprite* infoPanel = nullptr;
    platform::Sprite* plateIcon = nullptr;
    ZubNode::ZubLabel* kindLabel = nullptr;
    ZubNode::ZubLabel* levelLabel = nullptr;
    platform::Scale9Sprite* hpFrame = nullptr;
    platform::Scale9Sprite* hpFill = nullptr;
    std::array<CellMonster*, 3> enemyCells{};
    GameButton* enterButton = nullptr;
    GameButton* exchangeButton = nullptr;
    ZubNode::ZubSpriteButton* infoButton = nullptr;
    ZubNode::ZubSpriteButton* closeButton = nullptr;
};
