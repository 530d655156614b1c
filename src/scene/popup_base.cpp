#include "scene/popup_base.h"

#include "platform/runtime/director.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"

namespace {

// The list's own reference may be the last one; moving an entry must not free the popup midway.
class KeepAlive {
public:
    explicit KeepAlive(platform::Ref* object) : object_(object) { object_->retain(); }
    ~KeepAlive() { object_->release(); }
    KeepAlive(const KeepAlive&) = delete;
    KeepAlive& operator=(const KeepAlive&) = delete;

private:
    platform::Ref* object_;
};

void eraseFirst(platform::RefVector<PopupBase>& list, PopupBase* popup) {
    const long index = list.getIndex(popup);
    if (index >= 0) list.erase(static_cast<std::size_t>(index));
}

}  // namespace

bool PopupBase::init() {
    if (!initWithColor(platform::Color4B(0, 0, 0, 200))) return false;
    hideCallback = nullptr;
    eventCallback = nullptr;
    registerTouchListener(true);
    visibleSize = platform::Director::getInstance()->getVisibleSize();
    remove = false;
    uiBuilt = false;
    setVisible(false);
    return true;
}

bool PopupBase::onTouchBegan(platform::Touch*, platform::Event*) {
    for (const platform::Node* node = getParent(); node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return isVisible();
}

void PopupBase::onTouchEnded(platform::Touch*, platform::Event*) {}

void PopupBase::showPopup() {
    GameScene* scene = GameScene::getInstance();
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (!scene || !hud) return;
    if (!uiBuilt) {
        uiBuilt = true;
        initUI();
    }
    int zOrder = scene->getCloudLayer() ? kShownZOrderUnderCloud : kShownZOrder;
    for (PopupBase* popup : hud->popupList) {
        if (popup->isVisible() && popup->getLocalZOrder() >= zOrder) zOrder = popup->getLocalZOrder() + 1;
    }
    setVisible(true);
    setLocalZOrder(zOrder);
    KeepAlive keep(this);
    eraseFirst(hud->popupList, this);
    hud->popupList.insert(0, this);
}

void PopupBase::hidePopup() {
    KeepAlive keep(this);
    // Taken out before it runs, so a callback that sets a new one or hides again is safe.
    if (Callback callback = std::move(hideCallback)) {
        hideCallback = nullptr;
        callback();
    }
    if (getRemove()) {
        removePopup();
        return;
    }
    setVisible(false);
    setLocalZOrder(kHiddenZOrder);
    if (GameSceneUI* hud = GameSceneUI::getInstance()) {
        eraseFirst(hud->popupList, this);
        hud->popupList.pushBack(this);
    }
}

void PopupBase::removePopup() {
    if (!getParent()) return;
    // A subclass's hide or remove goes on after this call and reads its members and parts; the
    // popup and its children are freed at the end of the frame, never under the caller.
    retain();
    autorelease();
    for (platform::Node* child : getChildren()) {
        child->retain();
        child->autorelease();
    }
    if (GameSceneUI* hud = GameSceneUI::getInstance()) eraseFirst(hud->popupList, this);
    removeAllChildren();
    removeFromParent();
}
