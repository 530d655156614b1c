#pragma once

// The one world-map entrance of a dungeon content, shared by every record of its class:
// `class InfoDungeonPet : public platform::Ref, public WorldEntrance<InfoDungeonPet>`. Set after a
// load that read the world map, 0 until then, and kept across later passes.
template <class Content>
class WorldEntrance {
public:
    static void InitPosition(int x, int y) {
        entranceX = x;
        entranceY = y;
    }
    static int GetX() { return entranceX; }
    static int GetY() { return entranceY; }

private:
    static inline int entranceX = 0;
    static inline int entranceY = 0;
};
