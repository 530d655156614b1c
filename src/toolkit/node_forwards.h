#pragma once

// The node kinds screens and cells hold by pointer, the platform's and the toolkit's, declared
// once so that a header that only points at them needs no list of its own.
namespace platform {
class Action;
class ClippingNode;
class EditBox;
class EditBoxDelegate;
class Event;
class EventListenerTouchOneByOne;
class Label;
class Layer;
class LayerColor;
class Menu;
class MenuItemLabel;
class MenuItemSprite;
class Node;
class Ref;
class Scale9Sprite;
class Scene;
class ScrollView;
class SkeletonAnimation;
class SkeletonData;
class Slider;
class Sprite;
class SpriteBatchNode;
class SpriteFrame;
class TableViewCell;
class Touch;
class TrackEntry;
struct SkeletonEvent;
}  // namespace platform

namespace ZubNode {
class TouchSprite;
class ZubButton;
class ZubButtonItem;
class ZubHoldButton;
class ZubJoystick;
class ZubLabel;
class ZubSprite;
class ZubSpriteButton;
}  // namespace ZubNode
