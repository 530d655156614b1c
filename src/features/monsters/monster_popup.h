#pragma once
#include "platform/core/ref_vector.h"
#include "platform/render/texture2d.h"
#include "platform/scene/node.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class InfoCharacter;
class InfoDungeon;
class InfoWorldMap;

// One skill of the creature information: its name, description and active or passive mark.
class MonsterSkillList : public platform::Node {
public:
    static constexpr float kWidth = 580.0f;
    static constexpr float kHeight = 170.0f;

    MonsterSkillList();
    void initUI();
    void setSkill(const std::string& name, const std::string& description, bool passive);

    ZubNode::ZubLabel* getNameLabel() const { return nameLabel; }
    ZubNode::ZubLabel* getDescriptionLabel() const { return descriptionLabel; }
    platform::Sprite* getKindIcon() const { return kindIcon; }

    const char* getTypeName() const override { return "MonsterSkillList"; }

private:
    ZubNode::ZubLabel* nameLabel = nullptr;
    ZubNode::ZubLabel* descriptionLabel = nullptr;
    platform::Sprite* kindIcon = nullptr;
};

// The information popup of one monster, boss or creature: icon and level, name, size, range,
// class and skills. With a tile the level comes from the tile, or from a dungeon's floors.
class MonsterPopup : public PopupBase {
public:
    static constexpr const char* kName = "MonsterPopup";

    // Null when the base cannot be initialised; the caller adds it to the HUD shown.
    static MonsterPopup* create(InfoWorldMap* tile, InfoCharacter* character, bool levelFromTile, int dungeonIndex);
    ~MonsterPopup() override;

    void initUI() override;
    using PopupBase::showPopup;
    // Another character; the level flag and the dungeon stay.
    void showPopup(InfoWorldMap* tile, InfoCharacter* character);
    void drawInfo();
    void setLevel(int level);
    void onClick_Close(platform::Ref* sender);
    void hidePopup() override;
    void removePopup() override;

    InfoWorldMap* getTile() const { return worldMapTile; }
    InfoCharacter* getCharacter() const { return character; }
    bool getLevelFromTile() const { return levelFromTile; }
    int getDungeonIndex() const { return dungeonIndex; }
    platform::Sprite* getIcon() const { return icon; }
    ZubNode::ZubLabel* getLevelLabel() const { return levelLabel; }
    ZubNode::ZubLabel* getSizeLabel() const { return sizeLabel; }
    ZubNode::ZubLabel* getNameLabel() const { return nameLabel; }
    ZubNode::ZubLabel* getRangeLabel() const { return rangeLabel; }
    ZubNode::ZubLabel* getClassNameLabel() const { return classNameLabel; }
    ZubNode::ZubLabel* getNoSkillsLabel() const { return noSkillsLabel; }
    platform::ScrollView* getSkillView() const { return skillView; }
    const platform::RefVector<MonsterSkillList>& getSkillEntries() const { return skillEntries; }

    const char* getTypeName() const override { return "MonsterPopup"; }

protected:
    MonsterPopup();

private:
    void drawLevel();
    void drawSkills();
    // The highest level among the dungeon's floors that list the character.
    void setLevelFromDungeon(const InfoDungeon& dungeon);

    InfoWorldMap* worldMapTile = nullptr;
    InfoCharacter* character = nullptr;
    platform::Texture2D::TexParams iconTexParams;
    bool levelFromTile = false;
    int dungeonIndex = 0;
    platform::Scale9Sprite* background = nullptr;
    platform::Sprite* icon = nullptr;
    platform::Sprite* levelBadge = nullptr;
    ZubNode::ZubLabel* levelLabel = nullptr;
    ZubNode::ZubLabel* sizeLabel = nullptr;
    ZubNode::ZubLabel* nameLabel = nullptr;
    ZubNode::ZubLabel* rangeLabel = nullptr;
    platform::Sprite* classIcon = nullptr;
    ZubNode::ZubLabel* classNameLabel = nullptr;
    ZubNode::ZubLabel* noSkillsLabel = nullptr;
    platform::ScrollView* skillView = nullptr;
    platform::RefVector<MonsterSkillList> skillEntries;
};
