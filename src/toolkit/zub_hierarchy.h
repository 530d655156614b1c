#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/ref_vector.h"
#include "platform/scene/node.h"
#include "platform/ui/edit_box_delegate.h"
#include "toolkit/info_hierarchy.h"
#include "toolkit/node_forwards.h"
#include "toolkit/zub_grid_view.h"
#include "toolkit/zub_grid_view_data_source.h"
#include "toolkit/zub_grid_view_delegate.h"

// A developer overlay listing the node tree under a root: a node picked in the list is
// outlined on screen and its visibility, geometry, opacity, z-order and (for labels) text can
// be changed from the edit panel. The title bar drags the panel around.
//
// One instance at most, made by Init above everything else in a parent and shown by Show; it
// lives as long as that parent keeps it.
class ZubHierarchy : public platform::Node,
                     public ZubGridViewDataSource,
                     public ZubGridViewDelegate,
                     public platform::EditBoxDelegate {
public:
    static constexpr int kLocalZOrder = 100000000;
    // Height of a list line.
    static constexpr float kCellHeight = 24.0f;

    // Makes the instance, hidden, unless one exists. Nothing without a parent or when the
    // inspector's image "zub/white_pixel.png" is missing.
    static void Init(platform::Node* parent);
    // Lists the root's tree with nothing selected and shows the inspector; nothing before Init.
    static void Show(platform::Node* root);
    // The instance, or none before Init and after the parent let it go.
    static ZubHierarchy* getInstance();

    bool init() override;
    const char* getTypeName() const override { return "ZubHierarchy"; }

    // Show without making the inspector visible. The root is retained until it leaves the
    // scene; after that the lists stay empty until a new root is given.
    void changeNode(platform::Node* root);
    void onClick_Refresh();
    void onClick_Visible();

    void drawSelectBox();
    void setTotalHierarchyData();
    // Keeps the list's distance from the top of its content.
    void setViewHierarchyData();
    void drawEditBox();

    // The product of the ancestors' scales; the node's own is left out.
    static float getParentsScaleX(const platform::Node* node);
    static float getParentsScaleY(const platform::Node* node);

    virtual bool onTouchBegan(platform::Touch* touch, platform::Event* event);
    virtual void onTouchEnded(platform::Touch* touch, platform::Event* event);
    virtual void onTouchCancelled(platform::Touch* touch, platform::Event* event);
    virtual void onTouchMoved(platform::Touch* touch, platform::Event* event);

    void tableCellTouched(ZubGridView* grid, platform::TableViewCell* cell) override;
    platform::Size cellSizeForTable(ZubGridView* grid) override;
    platform::TableViewCell* tableCellAtIndex(ZubGridView* grid, std::int64_t index) override;
    std::int64_t numberOfCellsInTableView(ZubGridView* grid) override;

    // Applies the box's text to the selected node by the box's name.
    void editBoxReturn(platform::EditBox* box) override;

    platform::Node* getRoot() const { return root; }
    // The selected entry's node; none once that node left the scene.
    platform::Node* getSelectedNode() const;
    // Every listed entry, in list order.
    const platform::RefVector<InfoHierarchy>& getAllInfos() const { return allInfos; }
    // The entries the list shows.
    const platform::RefVector<InfoHierarchy>& getViewInfos() const { return viewInfos; }
    platform::Node* getPanel() const { return panel; }
    platform::Node* getSelectBox() const { return selectBox; }
    ZubGridView* getGrid() const { return grid; }

protected:
    ZubHierarchy() = default;
    ~ZubHierarchy() override;

private:
    static constexpr std::size_t kEditRowCount = 11;
    static constexpr const char* kFontName = "Helvetica";
    // Every plain background is this image stretched and tinted.
    static constexpr const char* kWhitePixel = "zub/white_pixel.png";

    // None when the image is missing.
    static platform::Node* plainBox(const platform::Size& size, const platform::Color3B& color,
                                    std::uint8_t opacity);
    static platform::Label* text(const std::string& content, float size);

    bool buildTitleBar();
    bool buildListArea();
    bool buildEditPanel();
    void setRoot(platform::Node* node);
    void rootExited(platform::Node* node);
    void clearSelection();
    void listChildren(platform::Node* parent, int depth, InfoHierarchy* parentInfo);
    platform::TableViewCell* makeCell() const;
    platform::EditBox* editBoxNamed(const std::string& name) const;
    platform::Label* labelToEdit() const;

    // Retained while set.
    platform::Node* root = nullptr;
    InfoHierarchy* selectedInfo = nullptr;
    bool dragging = false;
    bool textEditable = false;
    platform::RefVector<InfoHierarchy> allInfos;
    platform::RefVector<InfoHierarchy> viewInfos;

    // Children of this node, kept by the tree.
    platform::Node* selectBox = nullptr;
    platform::Node* panel = nullptr;
    platform::Node* titleBar = nullptr;
    platform::Node* editPanel = nullptr;
    ZubGridView* grid = nullptr;
    platform::Label* visibleText = nullptr;
    platform::MenuItemLabel* visibleButton = nullptr;
    std::array<platform::EditBox*, kEditRowCount> editBoxes{};
    // The root's exit callback holds this weakly.
    std::shared_ptr<ZubHierarchy*> exitLink = std::make_shared<ZubHierarchy*>(this);
};
