#pragma once
#include "platform/scene/node.h"
#include "scene/hud/map_tile_look.h"
#include "toolkit/node_forwards.h"

class InfoCharacter;
class InfoEquip;
class InfoItem;
class InfoMainQuest;
class InfoQuestNormal;
class InfoWorldMap;
class WorldMapPopup;

// One square of the world map or of the dungeon map: the ground and fog of its record (siblings
// in the map's sprite batch, so the grid draws as one batch), a field icon that takes the tap, and
// the mark that points at what the map was opened to find.
class WorldMapTile : public platform::Node, public MapTileLook {
public:
    static constexpr float kSize = 65.0f;
    static constexpr float kLargeSize = 90.0f;

    // Without a batch only the node is built, to measure the size. The record, batch and view are
    // borrowed.
    static WorldMapTile* create(WorldMapPopup* popup, InfoWorldMap* record, platform::SpriteBatchNode* batch,
                                platform::ScrollView* scrollView, bool large);
    const char* getTypeName() const override { return "WorldMapTile"; }

    // The ground, fog and icon in the batch follow the tile.
    void setPosition(const platform::Vec2& position) override;
    using platform::Node::setPosition;

    // Ground visibility, fog, lap-reward box and mark.
    virtual void redraw(bool flag);
    // Fog and alarm for an exploration state.
    void setBlind(int state, bool flag);

    // Each shows the mark and answers true when the tile matches; a null argument hides it.
    bool checkMainMission(const InfoMainQuest* quest);
    bool checkMission(const InfoQuestNormal* quest);
    virtual bool checkEquip(const InfoEquip* piece);
    bool checkItem(const InfoItem* item);
    bool checkCharacter(const InfoCharacter* hero);
    bool checkMonsterType(int size);

    void onClick_Tile(ZubNode::TouchSprite* sender);
    // Dungeon-map tiles take a new record (or none) at each draw of a dungeon or pub-dungeon map.
    void setDungeonInfo(InfoWorldMap* shown);
    void setDungeonPubInfo(InfoWorldMap* shown);
    void redrawDungeon();
    void redrawDungeonPub();
    // Removes both dungeon figures.
    void clearDungeonSpine();

    bool isLarge() const override { return large; }
    InfoWorldMap* getRecord() const override { return record; }
    void setRecord(InfoWorldMap* shown) { record = shown; }
    platform::Sprite* getGround() const override { return ground; }
    platform::Sprite* getFog() const override { return fog; }
    platform::Sprite* getFieldIcon() const override;
    platform::Sprite* getMark() const override { return mark; }
    Figure getBossFigure() const override { return {bossSkeleton, bossCharacter}; }
    Figure getEliteFigure() const override { return {eliteSkeleton, eliteCharacter}; }
    platform::Sprite* getAlarm() const { return alarm; }
    platform::Sprite* getBestBadge() const { return bestBadge; }
    platform::Sprite* getLapRewardBox() const { return lapRewardBox; }

protected:
    WorldMapTile(WorldMapPopup* popup, InfoWorldMap* record, platform::SpriteBatchNode* batch,
                 platform::ScrollView* scrollView, bool large)
        : popup(popup), record(record), batch(batch), scrollView(scrollView), large(large) {}
    bool initUI();

private:
    // Whether a drop slot of the record, or of every floor of a dungeon tile, holds the reward.
    bool dropsReward(int type, int index) const;
    bool matchesMainQuest(const InfoMainQuest& quest) const;
    bool matchesNormalQuest(const InfoQuestNormal& quest) const;
    bool showMark(const char* frame);
    // Hides the tile without a record; otherwise shows its ground and makes the icon once.
    bool drawDungeonGround();
    platform::SkeletonAnimation* addFigure(const InfoCharacter& character, float scale);
    void showBoss(const InfoCharacter& boss);
    void showElite(const InfoCharacter& elite);
    void bounceMark();

    WorldMapPopup* popup = nullptr;
    InfoWorldMap* record = nullptr;
    platform::SpriteBatchNode* batch = nullptr;
    platform::ScrollView* scrollView = nullptr;
    bool large = false;
    float spriteScale = 1.3f;
    platform::Sprite* ground = nullptr;
    platform::Sprite* fog = nullptr;
    platform::Sprite* alarm = nullptr;
    ZubNode::TouchSprite* fieldIcon = nullptr;
    platform::Sprite* mark = nullptr;
    platform::Sprite* bestBadge = nullptr;
    platform::Sprite* lapRewardBox = nullptr;
    platform::SkeletonAnimation* bossSkeleton = nullptr;
    const InfoCharacter* bossCharacter = nullptr;
    platform::SkeletonAnimation* eliteSkeleton = nullptr;
    const InfoCharacter* eliteCharacter = nullptr;
};
