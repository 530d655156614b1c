/*
 * Shows one row per game server and turns a tap on a row into the opener's result. show creates
 * the cells and then buildPanel lays them out, as the panel's height depends on theirs. A tap goes
 * through onClick_selectBtn, which may first send a link request or switch the header server, then
 * through selectedServer to onSelectServer, which calls the opener and removes the popup. The
 * header's server and the saved guest id are shared state that decides what a tap does, so both
 * must be right before the list opens.
 */
#include "app/account/select_linked_server_popup.h"

#include <algorithm>

#include "account_generated.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "net/global.h"
#include "platform/core/ref_ptr.h"
#include "platform/runtime/director.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_button.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"
#include "ui/popup_manager.h"
#include "ui/popup_text.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// Alpha of the black layer behind the panel: 200 of 255, so the scene shows through at a little
// over a fifth.
constexpr std::uint8_t kLinkedServerDim = 200;
constexpr const char* kLinkedPanelImage = "res/ui/common/popup/common_popup_bg_1.png";
constexpr const char* kLinkedCloseImage = "res/ui/common/popup/common_popup_x.png";
constexpr const char* kLinkedSubtitleImage = "res/ui/common/popup/common_popup_textbg_2.png";
constexpr const char* kLinkedRowImage = "res/ui/event/event_list_bg_1.png";
constexpr const char* kLinkedSelectImage = "res/ui/common/common_btn_1.png";
constexpr float kLinkedPanelWidth = 700.0f;
constexpr float kLinkedPanelExtra = 300.0f;
constexpr float kLinkedRowGap = 20.0f;
constexpr float kLinkedRowScale = 0.9f;
const platform::Color3B kLinkedDarkText(85, 81, 75);
const platform::Color3B kLinkedInfoText(94, 72, 50);
const platform::Color3B kLinkedLightText(247, 245, 235);
// The current server's highlight, as the label's colour markup spells it.
constexpr int kLinkedNowRed = 251;
constexpr int kLinkedNowGreen = 106;
constexpr int kLinkedNowBlue = 73;
// A successful link answers this code.
constexpr int kLinkedLinkSucceeded = 127;
constexpr int kLinkedGemsType = 1;
constexpr int kLinkedGemsIndex = 2;

// Read afresh at each use, since a tap on another row changes the header's server.
int linkedCurrentServer() { return static_cast<int>(Global::Instance()->Web()->headerServer()); }


// Gives an empty sprite when the image is missing, so buildPanel can size and fill the result
// without a null check.
platform::Scale9Sprite* linkedServerNineSlice(const char* image) {
    platform::Scale9Sprite* sprite = platform::Scale9Sprite::create(image);
    return sprite ? sprite : platform::Scale9Sprite::create();
}

// Servers 1 to n, n by the servers the settings open.
std::vector<UserServerData> defaultLinkedServers() {
    int count = 1;
    // The global setting is tested first and wins: with both settings at 1 the list has three
    // rows, with the second alone two, with neither just server 1.
    if (GameManager::GetSettingInt(E_SETTING::SERVER_OPEN_GLOBAL) == 1) {
        count = 3;
    } else if (GameManager::GetSettingInt(E_SETTING::SERVER_OPEN_DEDOVIZ) == 1) {
        count = 2;
    }
    std::vector<UserServerData> rows;
    for (int server = 1; server <= count; ++server) {
        // Member 0 and level 0 mark a server without an account, so the row offers to link or
        // create and not to connect.
        rows.push_back({server, 0, 0, Language::Lang("str_account_server_select_none")});
    }
    return rows;
}

}  // namespace

// The cell comes back autoreleased. The caller has to keep it, as show does by pushing it into
// cells, or it is freed when the pool drains.
SelectServerCell* SelectServerCell::create() {
    auto* cell = new SelectServerCell;
    cell->autorelease();
    return cell;
}

// Builds the whole row from the data. Each call adds a new set of children, so a cell gets its
// data once.
void SelectServerCell::setData(const UserServerData& row, RowCallback callback) {
    data = row;
    rowCallback = std::move(callback);
    background = platform::Sprite::create(kLinkedRowImage);
    if (background == nullptr) background = platform::Sprite::create();
    background->setAnchorPoint(platform::Vec2::ZERO);
    background->setPosition(platform::Vec2::ZERO);
    background->setScaleX(kLinkedRowScale);
    addChild(background);
    const platform::Size image = background->getContentSize();
    // The background is scaled in width only, and its content size does not include the scale. The
    // cell therefore works out its own size: an image 700 wide gives a row 630 wide at full
    // height. buildPanel stacks the rows by this height.
    const platform::Size size(image.width * kLinkedRowScale, image.height);
    setContentSize(size);

    ZubNode::ZubLabel* level =
        popup_text::label(ZubUtils::format("LV.%d %s", data.level, data.nickname), 30.0f, kLinkedDarkText);
    level->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
    level->setPosition(20.0f, size.height - 16.0f);
    addChild(level);
    levelLabel = level;

    const bool current = data.server == linkedCurrentServer();
    const std::string serverLine =
        ZubUtils::format("%s %s", GameManager::GetServerName(data.server, false), Language::Lang("common_2714"));
    std::string infoText = serverLine;
    if (current) {
        // Three digits per channel give the markup a fixed nine-digit colour: 251, 106 and 73
        // become [251106073], with the last one padded. The closing [-] ends the colour before the
        // line break, so the server's name keeps the normal one.
        infoText = ZubUtils::format("[%s]%s[-]\n%s", ZubUtils::format("%03d%03d%03d", kLinkedNowRed, kLinkedNowGreen, kLinkedNowBlue),
                                    Language::Lang("str_account_server_select_now"), serverLine);
    }
    ZubNode::ZubLabel* info = popup_text::label(infoText, 30.0f, kLinkedInfoText);
    // Needed for the colour tag above; without it the brackets would be shown as text.
    info->setBBCode(true);
    info->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    info->setPosition(20.0f, size.height / 2.0f - 20.0f);
    addChild(info);
    infoLabel = info;

    selectButton = ZubNode::ZubButtonItem::createScale9Sprite(
        kLinkedSelectImage, [this](ZubNode::ZubButtonItem* sender) { onClick_selectBtn(sender); });
    const platform::Size buttonSize(200.0f, 90.0f);
    selectButton->setContentSize(buttonSize);
    selectButton->setTextureSize(buttonSize);
    selectButton->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
    selectButton->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
    // Takes its height from the info label, so it must come after that label is placed; both then
    // share one centre line.
    selectButton->setPosition(size.width - 30.0f, info->getPositionY());
    // Membership is tested first, so the current server reads "connect" if the account is already
    // there. Only a current server without an account reads "link", and another one without an
    // account reads "create".
    const char* title = data.isMember != 0 ? "str_account_server_connect"
                        : current          ? "str_account_server_link"
                                           : "str_account_server_create";
    selectButton->createLabel(Language::Lang(title), Language::CommonFont(), 30.0f, platform::Color3B::WHITE);
    if (selectButton->label) selectButton->label->setPosition(buttonSize.width / 2.0f, buttonSize.height * 0.55f);
    addChild(ZubNode::ZubButton::create(selectButton));
}

void SelectServerCell::onClick_selectBtn(platform::Ref*) {
    const bool current = data.server == linkedCurrentServer();
    UserInfo& user = UserInfo::getInstance();
    // All three conditions are needed: the guest's progress is on the current server, the account
    // must have nothing there yet, and the request needs the guest's id. If one fails, the tap
    // counts as a plain choice.
    if (current && data.isMember == 0 && !user.getPrevGuestId().empty()) {
        // The reply's callback, and then the reward toast's, hold the cell for as long as they
        // live: a request that ends without any answer lets it go too. The message's loading
        // cover comes down on every outcome.
        PacketManager::Account::accountLinking(
            user.getPrevGuestId(), static_cast<std::uint32_t>(data.server),
            [self = platform::RefPtr<SelectServerCell>(this)](const char* reply) {
                PopupManager& popups = *PopupManager::getInstance();
                const int code = flatbuffers::GetRoot<proto::proto_accountLinkingReply>(reply)->result();
                // On failure the list stays open and the guest id stays set, so the same row can
                // be tapped again to repeat the request.
                if (code != kLinkedLinkSucceeded) {
                    popups.showToastPopup(Language::Lang("common_365"));
                    return;
                }
                const int reward = GameManager::GetSettingInt(E_SETTING::ACCOUNT_SYNC_REWARD);
                // The choice is completed from the toast's callback, so the player sees the reward
                // before the popup closes. The row passes false for a new account, because the
                // guest's progress now belongs to the login.
                popups.showTouchToastRewardPopup(Language::Lang("common_755"), {kLinkedGemsType}, {kLinkedGemsIndex}, {reward},
                                                 false, false, true, [self] {
                                                     UserInfo::getInstance().setPrevGuestId({});
                                                     self->selectedServer(false);
                                                 });
            });
        return;
    }
    // The header is switched before the opener is told, as the opener may restart the game at
    // once. With server 1 current, a tap on an empty server 2 sets the header to 2 and reports a
    // new account; a tap on a joined server 1 leaves the header alone and reports an existing one.
    if (!current) Global::Instance()->Web()->SetHeaderServer(static_cast<std::uint32_t>(data.server));
    selectedServer(data.isMember == 0);
}

// Last step of both ways through a tap. Meters 0 to 4 and the local data are reset before the
// callback, so the opener's save and restart do not carry the old account's values over.
void SelectServerCell::selectedServer(bool newAccount) {
    UserInfo& user = UserInfo::getInstance();
    for (int meter = 0; meter < 5; ++meter) user.initMeterData(meter);
    user.initLocalData();
    // A copy: the callback closes the popup holding this cell.
    const RowCallback callback = rowCallback;
    if (callback) callback(data.server, newAccount);
}

SelectLinkedServerPopup* SelectLinkedServerPopup::create() {
    auto* popup = new SelectLinkedServerPopup;
    // A failed init is deleted directly, since the popup has not yet been handed to the
    // autorelease pool; after autorelease that would free it twice.
    if (!popup->initWithColor(platform::Color4B(0, 0, 0, kLinkedServerDim))) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    popup->setTouchEvent(true);
    return popup;
}

// The vector holds its own reference to each row, beside the panel's. hide empties the node tree,
// but the rows live on until this point, so a row whose tap is still running is not freed by the
// removal.
SelectLinkedServerPopup::~SelectLinkedServerPopup() { cells.clear(); }

// Turns the reply into display rows: an empty nickname becomes the "none" text, and servers 3, 1,
// 2 come out as 1, 2, 3. Rows with equal server numbers keep the order of the reply.
std::vector<UserServerData> SelectLinkedServerPopup::rowsOf(const PacketManager::Account::Servers& servers) {
    if (servers.empty()) return defaultLinkedServers();
    std::vector<UserServerData> rows;
    for (const PacketManager::Account::Server& row : servers) {
        rows.push_back({row.server, row.isMember, row.level,
                        row.nickname.empty() ? Language::Lang("str_account_server_select_none") : row.nickname});
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const UserServerData& a, const UserServerData& b) { return a.server < b.server; });
    return rows;
}

// create makes only the dimmed layer, so the popup has no panel until this runs. The result
// callback is stored before a row can be tapped. Each call adds a panel, so an opener calls it
// once.
void SelectLinkedServerPopup::show(int type, const PacketManager::Account::Servers& servers, bool withCloseButton,
                                   ResultCallback callback) {
    accountType = type;
    resultCallback = std::move(callback);
    cells.clear();
    for (const UserServerData& row : rowsOf(servers)) {
        SelectServerCell* cell = SelectServerCell::create();
        // The row may keep a plain pointer to the popup because the popup owns the row and is
        // still there when it is tapped.
        cell->setData(row, [this](int server, bool newAccount) { onSelectServer(server, newAccount); });
        cells.pushBack(cell);
    }
    buildPanel(withCloseButton);
}

void SelectLinkedServerPopup::buildPanel(bool withCloseButton) {
    const platform::Size visible = platform::Director::getInstance()->getVisibleSize();
    const float rowHeight = cells.size() > 0 ? cells.at(0)->getContentSize().height : 0.0f;
    // Row heights plus a fixed 300 for header and gaps, with the fraction of the row part cut off.
    // Three rows of 120 give 360 + 300 = 660. No cells would give a height of 300.
    const float height = static_cast<float>(static_cast<int>(rowHeight * static_cast<float>(cells.size()))) + kLinkedPanelExtra;
    panel = linkedServerNineSlice(kLinkedPanelImage);
    panel->setContentSize(platform::Size(kLinkedPanelWidth, height));
    panel->setPosition(visible.width / 2.0f, visible.height / 2.0f);
    addChild(panel);

    ZubNode::ZubLabel* title = popup_text::label(Language::Lang("common_606"), 32.0f, kLinkedDarkText);
    title->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    title->setPosition(kLinkedPanelWidth / 2.0f, height - 15.0f);
    panel->addChild(title);

    if (withCloseButton) {
        auto* close = ZubNode::ZubButtonItem::create(
            kLinkedCloseImage, [this](ZubNode::ZubButtonItem* sender) { onClick_CloseBtn(sender); });
        close->actionScale(0.05f, 1.0f, 0.9f, 1.0f);
        close->setName("CLOSE");
        const platform::Size size = close->getContentSize();
        close->setPosition(kLinkedPanelWidth - size.width / 2.0f, height - size.height / 2.0f);
        panel->addChild(ZubNode::ZubButton::create(close));
    }

    platform::Scale9Sprite* box = linkedServerNineSlice(kLinkedSubtitleImage);
    const platform::Size boxSize(kLinkedPanelWidth - 34.0f, 100.0f);
    box->setContentSize(boxSize);
    // Centre of the subtitle box, whose top lies 90 below the panel's: for a height of 660 it is
    // 660 - 90 - 50 = 520.
    const float boxY = height - 90.0f - boxSize.height / 2.0f;
    box->setPosition(kLinkedPanelWidth / 2.0f, boxY);
    panel->addChild(box);
    ZubNode::ZubLabel* subtitle = popup_text::label(Language::Lang("str_account_server_select"), 28.0f, kLinkedLightText);
    subtitle->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    subtitle->setPosition(boxSize.width / 2.0f, boxSize.height / 2.0f);
    box->addChild(subtitle);

    // Top edge of the first row, 20 below the box: 520 - 50 - 20 = 450 in the same example.
    const float firstTop = static_cast<float>(static_cast<int>(boxY - boxSize.height / 2.0f - kLinkedRowGap));
    for (std::size_t i = 0; i < cells.size(); ++i) {
        SelectServerCell* cell = cells.at(i);
        // Anchored at the top centre, so each position is a row's top edge. Rows of 120 step down
        // by 140, to 450, 310 and 170, and the third ends 50 above the panel's bottom.
        cell->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
        cell->setPosition(static_cast<float>(static_cast<int>(kLinkedPanelWidth / 2.0f)),
                          firstTop - (rowHeight + kLinkedRowGap) * static_cast<float>(i));
        panel->addChild(cell);
    }
}

// The server number is not needed here, because the row has already put it in the request header.
// The opener is called before hide, so it still finds the list in the scene.
void SelectLinkedServerPopup::onSelectServer(int, bool newAccount) {
    // Kept alive past the removal: the callback may run on after the popup left the scene.
    retain();
    const ResultCallback callback = resultCallback;
    if (callback) callback(true, newAccount);
    hide();
    release();
}

void SelectLinkedServerPopup::onClick_CloseBtn(platform::Ref*) {
    // Held through the call, which may remove it, and let go before returning; no request holds it.
    retain();
    const ResultCallback callback = resultCallback;
    // Reports that nothing was chosen. Neither the header's server nor the local data has been
    // touched on this path.
    if (callback) callback(false, false);
    hide();
    release();
}

// Taking the popup out of its parent may drop its last reference, so both callers hold one across
// the call and nothing here runs after the removal.
void SelectLinkedServerPopup::hide() {
    removeAllChildren();
    removeFromParent();
}

bool SelectLinkedServerPopup::onTouchBegan(platform::Touch*, platform::Event*) {
    // Starts at the popup itself and climbs to the root. One hidden node on the way is enough to
    // refuse the touch, so a list inside a hidden layer does not take input meant for what is
    // visible.
    for (const platform::Node* node = this; node != nullptr; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}
