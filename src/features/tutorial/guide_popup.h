#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/core/color.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

// The help page behind a content's information button: one of two frames and the one page of the
// type it is made for. A page only explains; nothing on it changes the game or asks the server.
// Each opening makes a new popup, which closing removes.
class GuidePopup : public PopupBase {
public:
    enum GUIDE_TYPE : int {
        PIECE_TRADE = 0,
        ZUVUVOR_TRADE = 1,
        PET_EGG = 2,
        PET_CARROT = 3,
        EVENT_VOTE = 4,
        EVENT_MARBLE = 5,
        CHARACTER_EFFECT = 6,
        CONTAMINATED_LAB = 7,
        PIRU_PASS = 8,
        EVENT_PULL = 9,
        GM_RAID = 10,
        MINIMAP = 11,
        DUNGEON_TOWER = 12,
        AUTO_CONVERSION = 13,
        SUPPORTER = 14,
        RUINS_EXPEDITION = 15,
        TREE_DECORATION = 16,
        BUFF_SELECT = 17,
        BINGO = 18,
        PUB_DUNGEON = 19,
        ADS_DRAW = 20,
        PREMIUM_PASS = 21,
        MIRROR_MAP = 22,
        EVENT_PASS = 23,
        ZUVUVOR_DUNGEON = 24,
        ZAZIDUDI_BREAD = 25,
        ZAZIDUDI = 26,
        INDIANA_BORMIC = 27,
        TRIBE_TOWER = 28,
        TRANS_MATERIAL = 29,
    };

    // Body and title colours; the paged sheets swap them for their rows.
    static const platform::Color3B kBrown;
    static const platform::Color3B kAmber;

    // Built and shown at once; the opener hands it to the HUD with the remove flag. Null when the
    // popup cannot be built.
    static GuidePopup* create(int guideType);

    int getGuideType() const { return guideType; }
    void initUI() override;
    void showPopup() override;
    void hidePopup() override;
    void removePopup() override;

    platform::Scale9Sprite* getFrame() const { return frame; }
    ZubNode::ZubLabel* getTitle() const { return title; }
    ZubNode::ZubSpriteButton* getPageButton(int k) const { return pageButtons.at(static_cast<std::size_t>(k)); }
    const char* getTypeName() const override { return "GuidePopup"; }

    // One row of a fixed, chained or scrolled sheet: its text and whether it is a heading.
    struct SheetRow {
        std::string text;
        bool heading = false;
    };
    // One row of a paged sheet, already formatted.
    struct PagedRow {
        std::string text;
        float fontSize = 0.0f;
        platform::Color3B color;
        // Below the line for row 0, below the row before otherwise.
        float gap = 0.0f;
    };
    // How a paged sheet's rows stand.
    struct PagedStyle {
        float x = 0.0f;
        // Centred on their place (anchor middle-left) or hanging from it (anchor top-left).
        bool hanging = false;
        // Shrinks a long row to the width instead of wrapping it.
        bool scaleToWidth = false;
        float widthMargin = 0.0f;
        // Engine labels in place of the game's own, which take no markup.
        bool engineLabels = false;
    };

protected:
    GuidePopup() = default;

private:
    // --- Frames and shared layouts (guide_popup.cpp) ---
    void buildLargeFrame();
    void buildSmallFrame();
    void addTitle();
    void onClick_Close(ZubNode::ZubButtonItem* sender);
    void onClick_Page(ZubNode::ZubButtonItem* sender);
    void buildPage();
    void setTitleText(const std::string& key);
    // Resizes the frame and puts the title (and on the small frame the line) back.
    void resizeFrame(float width, float height, float titleBelowTop);
    void placeTitleAt(float y);
    // Made at its size: setting the text brings a label back to the size it was made with.
    ZubNode::ZubLabel* bodyLabel(const std::string& text, const platform::Color3B& color, float size = 22.0f);
    float frameWidth() const;
    float frameHeight() const;
    void rowSheet(const std::vector<float>& ys, const std::vector<SheetRow>& rows);
    void chainedSheet(const std::vector<SheetRow>& rows, float gap);
    void scrolledSheet(const std::vector<SheetRow>& rows);
    void pagedSheet(const std::array<std::vector<PagedRow>, 2>& pages, const PagedStyle& style);
    void addPageButtons();

    // --- The pages (guide_pages.cpp, guide_pages_later.cpp) ---
    void initPieceTradeUI();
    void initZuvuvorTradeUI();
    void initPetUI();
    void initEventVote();
    void initEventMarble();
    void initCharacterEffect();
    void initContaminatedLab();
    void initPiruPass();
    void initEventPull();
    void initGMRaid();
    void initMinimap();
    void initDungeonTower();
    void initAutoConversion();
    void initSupporter();
    void initRuinsExpedition();
    void initTreeDecoration();
    void initBuffSelect();
    void initBingo();
    void initPubDungeon();
    void initADSDraw();
    void initPremiumPass();
    void initMirrorMap();
    void initEventPass();
    void initZuvuvorDungeon();
    void initZazidudiBread();
    void initZazidudi();
    void initIndianaBormic();
    void initTribeTower();
    void initTransMaterial();
    // The single sheets of the later contents: a 660 by 1080 frame and plain rows.
    void singleSheet(const char* titleKey);
    ZubNode::ZubLabel* plainRow(const std::string& text, float x, float top, float size,
                                const platform::Color3B& color);

    int guideType = 0;
    platform::Scale9Sprite* frame = nullptr;
    ZubNode::ZubLabel* title = nullptr;
    std::array<ZubNode::ZubSpriteButton*, 2> pageButtons{};
    std::array<platform::Node*, 2> pageLayers{};
};
