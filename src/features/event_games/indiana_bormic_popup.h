#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/ref_vector.h"
#include "platform/scene/scale9_sprite.h"
#include "scene/popup_base.h"

class IndianaTile;
namespace platform {
class Scale9Sprite;
class Sprite;
}  // namespace platform
namespace ZubNode {
class ZubButtonItem;
class ZubLabel;
class ZubSpriteButton;
}  // namespace ZubNode

// The tile-digging event's board (event 61): 25 covered tiles dug stage by stage with keys. The
// server keeps every step; the board draws the player state's copy, and works out by itself which
// covered tiles may be touched. Made anew by every opener, it reads the board before it shows.
class IndianaBormicPopup : public PopupBase {
public:
    static constexpr const char* kName = "IndianaBormicPopup";
    static constexpr int kBuffIcons = 5;

    static IndianaBormicPopup* create();
    // The board the HUD holds, by its name; null outside the main scene or when none is open.
    static IndianaBormicPopup* getOpen();

    void update(float dt) override;
    void initUI() override;
    // Shows the loading popup and reads the board; the board shows with the reply.
    void showPopup() override;
    void hidePopup() override;

    // The board, its neighbour rule and the bottom bar, from the player state.
    void drawInfo();
    void setTiles(int stage, int group);
    void updateNearTiles();
    void drawBottom();
    void updateGoblinCount();
    void closeTile(int index);
    // The goblin hands out a buff: its bubble shows for a while, the board takes no touch meanwhile.
    void drawGoblin(int buffIdx);
    bool isGoblinVisible() const;

    // The next stage is offered once the board has been read.
    void setNextStageAlert() { nextStageAlert = true; }
    bool getNextStageAlert() const { return nextStageAlert; }
    void showNextStageAlert();
    void NextStage();
    // A board with rewards left dug and unclaimed asks once more before `go`.
    static void askNextStage(std::function<void()> go);
    // Moves to the next stage from that tile; every popup closes and a new board reads it.
    static void sendNextStage(int tileNum);

    void onClick_CloseBtn(ZubNode::ZubButtonItem* sender);
    void onClick_ExchangeShop(ZubNode::ZubButtonItem* sender);
    void onClick_Info(ZubNode::ZubButtonItem* sender);

    IndianaTile* getTile(int index) const;
    const platform::RefVector<IndianaTile>& getTiles() const { return tiles; }
    float getSecondsLeft() const { return secondsLeft; }
    platform::Node* getBackground() const { return background; }
    platform::Sprite* getTitlePicture() const { return titlePicture; }
    ZubNode::ZubLabel* getTimeLabel() const { return timeLabel; }
    ZubNode::ZubLabel* getKeyLabel() const { return keyLabel; }
    ZubNode::ZubLabel* getStageLabel() const { return stageLabel; }
    ZubNode::ZubSpriteButton* getExchangeButton() const { return exchangeButton; }
    platform::Sprite* getBuffIcon(int slot) const;
    platform::Node* getGoblinGroup() const { return goblinGroup; }
    ZubNode::ZubLabel* getGoblinText() const { return goblinText; }
    platform::Sprite* getGoblinBuffIcon() const { return goblinBuffIcon; }
    // The banner the loader delivered; an empty path keeps the packaged picture.
    void drawCdn(const std::string& path);

    const char* getTypeName() const override { return kName; }

protected:
    IndianaBormicPopup() = default;

private:
    void initTitle();
    void initBottom();
    void initGoblin();
    void recvRead();
    void drawTime();

    platform::RefVector<IndianaTile> tiles;
    float secondsLeft = 0.0f;
    float frameTime = 0.0f;
    bool nextStageAlert = false;
    platform::Scale9Sprite* background = nullptr;
    platform::Sprite* titlePicture = nullptr;
    ZubNode::ZubLabel* timeLabel = nullptr;
    platform::Node* bottomBar = nullptr;
    ZubNode::ZubLabel* keyLabel = nullptr;
    ZubNode::ZubLabel* stageLabel = nullptr;
    ZubNode::ZubSpriteButton* exchangeButton = nullptr;
    std::vector<platform::Sprite*> buffIcons;
    platform::Node* goblinGroup = nullptr;
    platform::Sprite* goblinPicture = nullptr;
    platform::Scale9Sprite* goblinBubble = nullptr;
    ZubNode::ZubLabel* goblinText = nullptr;
    platform::Sprite* goblinBuffIcon = nullptr;
};
