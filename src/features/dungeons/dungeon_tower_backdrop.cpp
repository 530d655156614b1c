/*
 * Builds the sky and ground behind the tower and keeps them moving. Nodes are stacked in layers
 * from the far hills to the tower, and scrolling shifts the layers by different amounts to give
 * depth. Clouds also drift sideways over time, using speeds drawn when they were built, while
 * stars blink through their own endless actions. The layers have to be built before scroll events
 * can move them, and the drift runs while the popup has its update scheduled.
 */
#include <cstdint>

#include "features/dungeons/dungeon_cloud_drift.h"
#include "features/dungeons/dungeon_tower_popup.h"
#include "platform/actions/action_instant.h"
#include "platform/actions/delay_time.h"
#include "platform/actions/repeat.h"
#include "platform/actions/sequence.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr const char* kBackdropScreenBackdrop = "tower backdrop";
constexpr int kGroundTilesBackdrop = 5;
constexpr int kFrontCloudsBackdrop = 6;
// How far each moving layerBackdrop shifts for the view's offset.
constexpr float kFarShiftBackdrop = -2.5f;
constexpr float kStarShiftBackdrop = -1.1f;
constexpr float kFrontCloudShiftBackdrop = -1.4f;
constexpr float kBandShiftBackdrop = 1.7f;

// The spans noted in buildClouds hold for draws from 0 to 1.
float drawBackdrop() { return dungeon_cloud_drift::draw(); }

// Anchor and position are zero, so children use the parent's coordinates until the layer is
// shifted. The parent owns the node.
platform::Node* layerBackdrop(platform::Node* parent, int z) {
    platform::Node* node = platform::Node::create();
    node->setAnchorPoint(platform::Vec2::ZERO);
    node->setPosition(platform::Vec2::ZERO);
    parent->addChild(node, z);
    return node;
}

// The cloud keeps its base height `y` inside a layer of its own, so scrolling can set the layer's
// y outright without losing that height. The z of 99 puts it in front of the ground tiles.
platform::Node* bandLayerBackdrop(platform::Node* tower, float width, float y) {
    platform::Node* band = layerBackdrop(tower, 99);
    platform::Sprite* cloud = ui_nodes::sprite("res/ui/infinity/cloud_0.png", kBackdropScreenBackdrop);
    cloud->setPosition(width / 2.0f, y);
    band->addChild(cloud, 100);
    return band;
}

}  // namespace

void DungeonTowerPopup::buildBackdrop(platform::Node* content, const platform::Size& view) {
    farLayer = layerBackdrop(content, 0);
    starLayer = layerBackdrop(content, 1);
    backCloudLayer = layerBackdrop(content, 2);
    frontCloudLayer = layerBackdrop(content, 3);
    towerLayer = layerBackdrop(content, 4);
    for (int i = 0; i < kGroundTilesBackdrop; ++i) {
        platform::Sprite* ground = ui_nodes::sprite("res/ui/infinity/bg_1.png", kBackdropScreenBackdrop);
        const platform::Size size = ground->getContentSize();
        ground->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
        // Tiles are centred on multiples of their width, so the first starts half a tile left of
        // zero: at width 400, five tiles cover -200 to 1800.
        ground->setPosition(size.width * static_cast<float>(i), 0.0f);
        towerLayer->addChild(ground);
        grounds.pushBack(ground);
        platform::Sprite* hill = ui_nodes::sprite("res/ui/infinity/bg_2.png", kBackdropScreenBackdrop);
        hill->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
        // The hills take their spacing and height from the ground tile, not from their own
        // picture, and start 138 units below the ground's top edge so that the two overlap.
        hill->setPosition(size.width * static_cast<float>(i), size.height - 138.0f);
        farLayer->addChild(hill);
        hills.pushBack(hill);
    }
    lowerBandLayer = bandLayerBackdrop(towerLayer, view.width, 90.0f);
    upperBandLayer = bandLayerBackdrop(towerLayer, view.width, view.height - 100.0f);
    buildClouds(view);
}

void DungeonTowerPopup::buildClouds(const platform::Size& view) {
    const float w = view.width;
    for (int i = 0; i < kClouds; ++i) {
        // Three clouds share a picture: i = 0 to 2 use cloud_1, i = 7 uses cloud_3 and i = 14 uses
        // cloud_5.
        platform::Sprite* cloud =
            ui_nodes::sprite(ZubUtils::format("res/ui/infinity/cloud_%d.png", i / 3 + 1), kBackdropScreenBackdrop);
        // x falls between -50 and w, y between 400 and 1400, and the speed between 1 and 6.
        const float x = drawBackdrop() * (w + 50.0f) - 50.0f;
        cloud->setPosition(x, drawBackdrop() * 1000.0f + 400.0f);
        cloudSpeeds[static_cast<std::size_t>(i)] = drawBackdrop() * 5.0f + 1.0f;
        // The array holds plain pointers with the same index as the speeds; the layer the cloud is
        // added to keeps it alive.
        clouds[static_cast<std::size_t>(i)] = cloud;
        (i < kFrontCloudsBackdrop ? frontCloudLayer : backCloudLayer)->addChild(cloud);
        for (int n = 0; n < 2; ++n) {
            platform::Sprite* star = ui_nodes::sprite("res/ui/infinity/star_1.png", kBackdropScreenBackdrop);
            // Stars of the first nine clouds go to the right part, from 0.55w to w - 10, and those
            // of the first four are doubled in size. The other twelve stars line the left edge, x
            // from 5 to 50.
            if (i <= 8) {
                star->setScale(i <= 3 ? 2.0f : 1.0f);
                const float starX = 0.55f * w + drawBackdrop() * (w - 10.0f - 0.55f * w);
                star->setPosition(starX, drawBackdrop() * 1100.0f + 400.0f);
            } else {
                const float starX = drawBackdrop() * 45.0f + 5.0f;
                star->setPosition(starX, drawBackdrop() * 1250.0f + 250.0f);
            }
            // The delay is drawn once, so a star keeps its own rhythm: visible for 5 to 20
            // seconds, then hidden for a tenth of a second.
            star->runAction(platform::RepeatForever::create(
                platform::Sequence::create(platform::Show::create(), platform::DelayTime::create(drawBackdrop() * 15.0f + 5.0f),
                                           platform::Hide::create(), platform::DelayTime::create(0.1f))));
            starLayer->addChild(star);
        }
    }
}

void DungeonTowerPopup::scrollViewDidScroll(platform::ScrollView* view) {
    // Scroll events can arrive before the backdrop exists; farLayer is the first layer built, so
    // it stands for them all. Events from other views are ignored.
    if (view == nullptr || view != towerView || farLayer == nullptr) return;
    const float offset = view->getContentOffset().y;
    // The constants are divisors, so a larger one moves its layer less. An offset of -1000 puts
    // the far layer at 400, the stars and back clouds at about 909, the front clouds at about 714
    // and the lower band at about -588.
    farLayer->setPositionY(offset / kFarShiftBackdrop);
    starLayer->setPositionY(offset / kStarShiftBackdrop);
    backCloudLayer->setPositionY(offset / kStarShiftBackdrop);
    frontCloudLayer->setPositionY(offset / kFrontCloudShiftBackdrop);
    lowerBandLayer->setPositionY(offset / kBandShiftBackdrop);
    // Measured from the other end of the scroll range, so this band is at its base height when the
    // offset equals the minimum, as the lower band is at offset 0.
    upperBandLayer->setPositionY((offset - view->getMinContainerOffset().y) / kBandShiftBackdrop);
}

void DungeonTowerPopup::scrollViewDidZoom(platform::ScrollView* /*view*/) {}

void DungeonTowerPopup::update(float dt) {
    ++updateRuns;
    if (towerView == nullptr) return;
    const platform::Size view = towerView->getContentSize();
    dungeon_cloud_drift::drift(clouds, cloudSpeeds, dt, view.width, view.height);
}
