#pragma once
#include <functional>
#include <string>
#include <vector>

#include "net/messages/packet_manager_account.h"
#include "platform/core/ref_vector.h"
#include "platform/scene/node.h"
#include "toolkit/p_layer_color.h"

namespace platform {
class Label;
class Scale9Sprite;
class Sprite;
}  // namespace platform
namespace ZubNode {
class ZubButtonItem;
class ZubLabel;
}  // namespace ZubNode

// One row of the server list: the player's account on one game server, if any.
struct UserServerData {
    int server = 0;
    int isMember = 0;
    int level = 0;
    std::string nickname;
};

// A row of the server list with its select button.
class SelectServerCell : public platform::Node {
public:
    using RowCallback = std::function<void(int server, bool newAccount)>;

    static SelectServerCell* create();
    void setData(const UserServerData& data, RowCallback callback);
    void onClick_selectBtn(platform::Ref* sender);
    // Clears the device's play data, then tells the row callback.
    void selectedServer(bool newAccount);

    const UserServerData& getData() const { return data; }
    ZubNode::ZubButtonItem* getSelectButton() const { return selectButton; }
    platform::Node* getLevelLabel() const { return levelLabel; }
    platform::Node* getInfoLabel() const { return infoLabel; }
    const char* getTypeName() const override { return "SelectServerCell"; }

private:
    SelectServerCell() = default;

    platform::Sprite* background = nullptr;
    platform::Node* levelLabel = nullptr;
    platform::Node* infoLabel = nullptr;
    ZubNode::ZubButtonItem* selectButton = nullptr;
    UserServerData data;
    RowCallback rowCallback;
};

// The game servers a publisher login holds accounts on, one row each: continue on one of them,
// link the guest's progress on the current server, or start a new account on another server.
// The choice switches the request header's server where needed before the opener hears of it.
class SelectLinkedServerPopup : public PLayerColor {
public:
    using ResultCallback = std::function<void(bool chosen, bool newAccount)>;

    static SelectLinkedServerPopup* create();
    ~SelectLinkedServerPopup() override;

    // An empty list shows the default servers the settings open. The close button is for
    // openers that can be left without a choice.
    void show(int accountType, const PacketManager::Account::Servers& servers, bool withCloseButton,
              ResultCallback callback);
    void onSelectServer(int server, bool newAccount);
    void onClick_CloseBtn(platform::Ref* sender);
    // Removes the popup without calling back.
    void hide();
    // Taken only while the popup and each of its ancestors are shown.
    bool onTouchBegan(platform::Touch* touch, platform::Event* event) override;
    void onTouchEnded(platform::Touch* touch, platform::Event* event) override {}

    // The rows in shown order, and the panel holding them.
    const platform::RefVector<SelectServerCell>& getCells() const { return cells; }
    platform::Scale9Sprite* getPanel() const { return panel; }
    int getAccountType() const { return accountType; }
    // The rows show builds from the reply (or the defaults), sorted by server.
    static std::vector<UserServerData> rowsOf(const PacketManager::Account::Servers& servers);
    const char* getTypeName() const override { return "SelectLinkedServerPopup"; }

private:
    SelectLinkedServerPopup() = default;
    void buildPanel(bool withCloseButton);

    platform::Scale9Sprite* panel = nullptr;
    platform::RefVector<SelectServerCell> cells;
    int accountType = 0;
    ResultCallback resultCallback;
};
