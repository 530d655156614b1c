#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "platform/scene/node.h"
#include "toolkit/node_forwards.h"

// The ranking kinds a row is drawn for.
enum E_RANKLIST : std::int32_t {
    RANKLIST_ARENA = 1,
    RANKLIST_ARENA_SEASON = 2,
    RANKLIST_GRAND_ARENA = 3,
    RANKLIST_GRAND_ARENA_SEASON = 4,
    RANKLIST_EGG = 5,
    RANKLIST_CARROT = 6,
    RANKLIST_TOWER = 7,
    RANKLIST_GUILD_RAID = 8,
    RANKLIST_EVENT_SHOP = 9,
    RANKLIST_GRADE = 10,
    RANKLIST_ZUVUVOR_PARK = 11,
    RANKLIST_NEW_ARENA = 12,
};

// One row of every ranking list: the rank (a medal for the first three), the player's portrait,
// name and guild, and a score with an icon that depends on the ranking. Arena rows carry a
// record button that opens the other player's team.
class CellRankList : public platform::Node {
public:
    // Callers place the row with new and fill it with setData.
    explicit CellRankList(const platform::Size& size);

    void initInfo();
    void setData(int row, E_RANKLIST kind, int userIdx, const std::string& name, int portrait, int rank,
                 std::uint64_t score, const std::string& guildName, int emblemEdge, int emblemBackground,
                 int emblemSymbol, int record1, int record2, int record3, int grade);
    // A row without a name keeps what it showed.
    void drawInfo();
    void onClick_Record(ZubNode::ZubButtonItem* sender);

    const char* getTypeName() const override { return "CellRankList"; }

    // Empty until filled and after initInfo.
    const std::string& getNickname() const { return name; }
    platform::Scale9Sprite* getBackground() const { return background; }
    ZubNode::ZubLabel* getRankLabel() const { return rankLabel; }
    platform::Sprite* getMedal() const { return medal; }
    platform::Sprite* getPortrait() const { return portraitSprite; }
    platform::Label* getNameLabel() const { return nameLabel; }
    platform::Sprite* getEmblem(int layer) const { return emblems[static_cast<std::size_t>(layer)]; }
    platform::Label* getGuildLabel() const { return guildLabel; }
    ZubNode::ZubSpriteButton* getRecordButton() const { return recordButton; }
    platform::Sprite* getPointsBackground() const { return pointsBackground; }
    platform::Sprite* getPointsIcon() const { return pointsIcon; }
    ZubNode::ZubLabel* getPointsLabel() const { return pointsLabel; }

private:
    void build();
    void drawEmblems();
    void drawKind();

    int row = 0;
    int userIdx = 0;
    int rank = 0;
    std::uint64_t score = 0;
    int grade = 0;
    int portrait = 0;
    int emblemEdge = 0;
    int emblemBackground = 0;
    int emblemSymbol = 0;
    // Stored as the callers hand them on: 1, 3, 2.
    int record1 = 0;
    int record3 = 0;
    int record2 = 0;
    std::string name;
    std::string guildName;
    E_RANKLIST kind = RANKLIST_ARENA;

    platform::Scale9Sprite* background = nullptr;
    ZubNode::ZubLabel* rankLabel = nullptr;
    platform::Sprite* medal = nullptr;
    platform::Sprite* portraitSprite = nullptr;
    platform::Label* nameLabel = nullptr;
    std::array<platform::Sprite*, 3> emblems{};
    platform::Label* guildLabel = nullptr;
    platform::Sprite* pointsBackground = nullptr;
    platform::Sprite* pointsIcon = nullptr;
    ZubNode::ZubLabel* pointsLabel = nullptr;
    ZubNode::ZubLabel* pointsTitle = nullptr;
    ZubNode::ZubSpriteButton* recordButton = nullptr;
};
