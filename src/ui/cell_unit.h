#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/scene/node.h"
#include "toolkit/node_forwards.h"

class GaugeEffect;
class GradeStar;
class InfoCharacter;
class InfoPet;

// The list cell of one hero, creature-like unit or pet wherever characters are listed: a tappable
// frame with the portrait, class, level, stars, piece gauge and the marks its owners switch on
// and off. A cell drawn empty (or without a record) keeps its record but shows only its frame.
class CellUnit : public platform::Node {
public:
    // Fixed at creation; sets the cell's size and scale.
    enum Type : int {
        TYPE_LIST = 0,
        TYPE_LIST_OVERLAY = 1,
        TYPE_DECK_SLOT = 2,
        TYPE_SLOT_OVERLAY = 3,
        TYPE_PICKER = 4,
        TYPE_DECK_POPUP = 5,
        TYPE_ICON = 6,
        TYPE_PARK = 7,
        TYPE_HP = 8,
    };
    using ClickCallback = std::function<void(CellUnit*)>;

    // A hero cell. Kinds 1 and 3 put their texts into the scroll view, over the neighbouring
    // cells; the view also keeps a drag from being a tap. Null when the cell cannot be built.
    static CellUnit* create(Type type, InfoCharacter* record, platform::ScrollView* scrollView,
                            ClickCallback callback);
    // A pet cell.
    static CellUnit* create(Type type, InfoPet* pet, platform::ScrollView* scrollView, ClickCallback callback,
                            bool isPet);

    Type getType() const { return type; }
    // The hero or creature record, retained; null empties.
    void setInfo(InfoCharacter* record);
    InfoCharacter* getInfo() const { return record; }
    // The pet record shown while the pet flag is on, retained.
    void setInfoPet(InfoPet* pet);
    InfoPet* getInfoPet() const { return pet; }
    virtual bool getIsPet() const { return petCell; }
    virtual void setIsPet(bool on) { petCell = on; }
    // The record the cell stands for: the pet while the pet flag is on.
    InfoCharacter* getShownRecord() const;
    virtual const platform::Vec2& getDeckLocationPosition() const { return deckLocationPosition; }
    virtual void setDeckLocationPosition(const platform::Vec2& position) { deckLocationPosition = position; }
    virtual int getDeckLocationIndex() const { return deckLocationIndex; }
    virtual void setDeckLocationIndex(int index) { deckLocationIndex = index; }

    // Draws everything from the record again; `empty` leaves only the frame.
    void redraw(bool empty);
    // Drawn empty, or nothing to show.
    bool isTaken() const { return emptyCell; }

    // --- The marks (cell_unit_marks.cpp). A redraw hides the HP gauge, the grade-point badge,
    // the ban, the need arrow and the up/down arrow, and greys again from ownership.
    void showHp();
    void setGradePointOnOff(bool on);
    bool isGradePointShown() const;
    void isSupporter(bool on);
    bool isSupporter() const { return supporterMark; }
    void setVisibleDimmed(bool on);
    bool isDimmed() const;
    void setVisibleDimmedText(bool on);
    bool isDimmedTextVisible() const;
    void setDimmedText(const std::string& text);
    const std::string& getDimmedText() const;
    // Disables the button for that many seconds; the sweep runs once startUpdate is called.
    void setCoolTime(float seconds);
    void startUpdate();
    void update(float dt) override;
    void ableGrayShader();
    void disableGrayShader();
    void showBan();
    void hideBan();
    bool isBan() const;
    void showNeed();
    void showPetLeftCount() {}
    // 1 up, -1 down, anything else hides.
    void setUpdownIcon(int direction);
    int getUpdownIcon() const { return updown; }
    void setZuvuvorCost();
    void clearZuvuvorCost();
    // The upgrade alarm, for owners that judge it themselves.
    void showAlarm(bool on);
    bool isAlarm() const;
    // The information icon, shown on every cell while an owner's information mode is on.
    void setVisibleInfoIcon(bool on);
    bool isInfoIconVisible() const;

    ZubNode::ZubSpriteButton* getButton() const { return button; }
    platform::Sprite* getIcon() const { return portrait; }
    platform::Sprite* getClassIcon() const { return classIcon; }
    platform::Sprite* getAura() const { return aura; }
    platform::Sprite* getComingSoon() const { return comingSoon; }
    platform::Sprite* getLevelPlate() const { return levelPlate; }
    platform::Sprite* getRarityOutline() const { return rarityOutline; }
    platform::Sprite* getBanMark() const { return banMark; }
    platform::Sprite* getNeedArrow() const { return needArrow; }
    platform::Sprite* getUpdownArrow() const { return updownArrow; }
    platform::Sprite* getCoolTimeCover() const { return coolTimeCover; }
    ZubNode::ZubSprite* getCoolTimeSweep() const { return coolTimeSweep; }
    platform::Sprite* getPieceGaugeFrame() const { return pieceGaugeFrame; }
    ZubNode::ZubSprite* getPieceGaugeFill() const { return pieceGaugeFill; }
    GaugeEffect* getGaugeShine() const { return gaugeShine; }
    platform::Scale9Sprite* getHpGaugeFrame() const { return hpGaugeFrame; }
    ZubNode::ZubSprite* getHpGaugeFill() const { return hpGaugeFill; }
    platform::Node* getGradePointBadge() const { return gradePointBadge; }
    platform::Sprite* getGradePointFlag() const { return gradePointFlag; }
    ZubNode::ZubLabel* getGradePointText() const { return gradePointText; }
    GradeStar* getGradeStars() const { return gradeStars; }
    ZubNode::ZubLabel* getLevelLabel() const { return levelText; }
    ZubNode::ZubLabel* getReinforceText() const { return reinforceText; }
    ZubNode::ZubLabel* getPieceCountText() const { return pieceCountText; }
    float getCoolTimeLeft() const { return coolTimeLeft; }
    // Whether the portrait wears the grey.
    bool isGrey() const { return grey; }

    const char* getTypeName() const override { return "CellUnit"; }

protected:
    CellUnit() = default;
    ~CellUnit() override;

    void onClick(platform::Node* sender);

private:
    bool initCell(Type type, platform::ScrollView* scrollView, ClickCallback callback);
    void buildParts(platform::ScrollView* scrollView, const std::string& base);
    void buildGauges(platform::ScrollView* scrollView);
    void placeTexts();
    void drawPet(const InfoPet& shown);
    void drawHero(const InfoCharacter& shown);
    void drawPieces(const InfoCharacter& shown);
    void setGrey(bool on);
    // The button's size as whole points.
    int buttonWidth() const;
    int buttonHeight() const;

    Type type = TYPE_SLOT_OVERLAY;
    InfoCharacter* record = nullptr;
    InfoPet* pet = nullptr;
    ClickCallback clickCallback;
    ZubNode::ZubSpriteButton* button = nullptr;
    platform::Sprite* aura = nullptr;
    platform::Sprite* coolTimeCover = nullptr;
    ZubNode::ZubSprite* coolTimeSweep = nullptr;
    platform::Sprite* comingSoon = nullptr;
    platform::Sprite* portrait = nullptr;
    platform::Sprite* dimCover = nullptr;
    ZubNode::ZubLabel* dimText = nullptr;
    platform::Sprite* rarityOutline = nullptr;
    platform::Sprite* classIcon = nullptr;
    platform::Sprite* levelPlate = nullptr;
    platform::Node* gradePointBadge = nullptr;
    platform::Sprite* gradePointFlag = nullptr;
    ZubNode::ZubLabel* gradePointText = nullptr;
    GradeStar* gradeStars = nullptr;
    platform::Sprite* pieceGaugeFrame = nullptr;
    ZubNode::ZubSprite* pieceGaugeFill = nullptr;
    GaugeEffect* gaugeShine = nullptr;
    platform::Sprite* upgradeAlarm = nullptr;
    platform::Sprite* updownArrow = nullptr;
    int updown = 0;
    ZubNode::ZubLabel* reinforceText = nullptr;
    ZubNode::ZubLabel* levelText = nullptr;
    ZubNode::ZubLabel* pieceCountText = nullptr;
    platform::Sprite* banMark = nullptr;
    platform::Sprite* needArrow = nullptr;
    platform::Sprite* infoMark = nullptr;
    platform::Scale9Sprite* hpGaugeFrame = nullptr;
    ZubNode::ZubSprite* hpGaugeFill = nullptr;
    std::array<platform::Scale9Sprite*, 3> checkMarks{};
    // The parts placed in the scroll view, one reference each.
    std::vector<platform::Node*> overlayParts;
    float coolTimeTotal = 0.0f;
    float coolTimeLeft = 0.0f;
    bool supporterMark = false;
    bool emptyCell = false;
    bool petCell = false;
    bool grey = false;
    platform::Vec2 deckLocationPosition{0.0f, 0.0f};
    int deckLocationIndex = 0;
};
