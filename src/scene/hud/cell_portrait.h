#pragma once
#include "platform/scene/node.h"
#include "toolkit/node_forwards.h"

class InfoPortrait;

// One portrait of the collection: its picture (greyed, or a question mark, until earned) with the
// marks for selected, worn and new. The portrait popup lists them; the top bar shows the worn one.
class CellPortrait : public platform::Node {
public:
    static constexpr float kSize = 126.0f;
    static constexpr platform::Color3B kNotOwned{125, 125, 125};

    static CellPortrait* create();

    bool init() override;
    void initUI();
    // A null record shows the default picture and keeps everything else.
    void drawUI(const InfoPortrait* portrait);
    void showSelect(bool show);
    void showEquip(bool show);
    void showAlarm(bool show);

    const InfoPortrait* getPortrait() const { return portrait; }
    platform::Sprite* getIcon() const { return icon; }
    platform::Sprite* getEquip() const { return equip; }
    platform::Sprite* getSelect() const { return select; }
    platform::Sprite* getAlarm() const { return alarm; }

    const char* getTypeName() const override { return "CellPortrait"; }

protected:
    CellPortrait() = default;

private:
    void showFrame(const std::string& frame, const platform::Color3B& colour);

    platform::Sprite* icon = nullptr;
    platform::Sprite* equip = nullptr;
    platform::Sprite* select = nullptr;
    platform::Sprite* alarm = nullptr;
    const InfoPortrait* portrait = nullptr;
};
