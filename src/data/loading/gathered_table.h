#pragma once
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/loading/record_table.h"

// The descriptor of a table whose rows gather under one parent record per key: the first row of a
// key makes the parent, and every row adds one child to it (a step of a quest, an NPC of a town, a
// floor of a dungeon, a tile of a group). The gathering holds whatever the update flag says. A
// parent made by this pass is filed when the table ends; a refresh that meets a filed parent
// rewrites it on the main thread, where the first row of the pass for it replaces its children,
// so a refresh never adds them twice. A table whose children the player's progress is written into
// (a dungeon's floors, a town's NPCs) names how a row finds its child instead: a refresh then
// rewrites that child in place and adds a child only for a row that finds none.
template <class Parent, class Child, class Container = RecordList<Parent>>
struct GatheredTable {
    static constexpr bool kMapped = std::is_same_v<Container, RecordMap<Parent>>;
    // A child that is a record itself (an NPC, a floor) is made with new and handed over with its
    // creation reference, which the parent keeps; a plain child (a step) is handed over by value.
    static constexpr bool kRecordChild = std::is_base_of_v<platform::Ref, Child>;
    using Handed = std::conditional_t<kRecordChild, Child*, Child>;

    std::vector<const char*> names;
    TableRules rules{};
    // Written into the parent by the first row of its key, and by each rewrite.
    std::vector<Column<Parent>> parentColumns;
    // Written into a fresh child for every row; in reading order after the parent's.
    std::vector<Column<Child>> childColumns;
    Container& (*table)(GameManager& manager, std::string_view name) = nullptr;
    const char* keyColumn = "idx";
    std::int32_t (*rowKey)(const JsonRow& row) = nullptr;
    int (Parent::*keyOf)() const = nullptr;
    // For parents known by several columns: whether a parent is the row's, in place of the key.
    bool (*sameRow)(const Parent& parent, const JsonRow& row) = nullptr;
    // With `sameRow`, when set: one number for a parent's columns and one for a row's, equal
    // exactly when `sameRow` holds, so a pass finds the parents it built by a map, not a scan of
    // every parent built before. Not for tables whose every row rewrites its parent.
    std::int64_t (*parentGroup)(const Parent& parent) = nullptr;
    std::int64_t (*rowGroup)(const RowMembers& row) = nullptr;
    void (*add)(Parent& parent, Handed child) = nullptr;
    // Releases the parent's children, on the main thread.
    void (*clearChildren)(Parent& parent) = nullptr;
    // Record children only, when the row's columns choose the class: makes the empty child.
    Child* (*makeChild)(const JsonRow& row) = nullptr;
    // Refreshes only, when set: the parent's child the row rewrites, or null for a new one.
    Child* (*findChild)(const Parent& parent, const JsonRow& row) = nullptr;
    // `findChild` in every pass, not only in refreshes: rows that find the same child (a tile of a
    // group at one position) rewrite it instead of adding another.
    bool mergeChildren = false;
    // Every row writes the parent's columns, not only its first, so the last row's values stay.
    bool parentFromEveryRow = false;
    // After the parent's columns are written.
    void (*finishParent)(Parent& parent) = nullptr;
    // After a child's columns are written: values that come from other tables.
    void (*finishChild)(Child& child) = nullptr;
};

namespace gathered_table_detail {

using record_table_detail::check;
using record_table_detail::intColumn;
using record_table_detail::write;

template <class Parent, class Child, class Container>
class Loader final : public TableLoader {
public:
    using Descriptor = GatheredTable<Parent, Child, Container>;

    explicit Loader(const Descriptor& descriptor) : TableLoader(descriptor.names, descriptor.rules), descriptor(descriptor) {}

    bool loadRow(TableLoad& load, const JsonRow& row) const override {
        const RowMembers members(row, load.memberNames);
        // A plain child the row adds rather than rewrites is written while its columns are checked.
        std::conditional_t<Descriptor::kRecordChild, NoChild, Child> written{};
        Child* into = nullptr;
        if constexpr (!Descriptor::kRecordChild) {
            if (!rewritesChildren(load.update)) into = &written;
        }
        if (!check(descriptor.parentColumns, members) || !check(descriptor.childColumns, members, into))
            return false;
        const std::int32_t key =
            descriptor.rowKey != nullptr ? descriptor.rowKey(row) : intColumn(members, descriptor.keyColumn);
        if (Parent* built = builtParent(load, members, key)) {
            if (descriptor.parentFromEveryRow) writeParent(*built, members);
            putChild(*built, members, load.update, into);
            return true;
        }
        if (find(load.manager, load.table, row, key) != nullptr) {
            stage(load, row, key);
            return true;
        }
        auto* parent = new Parent();
        writeParent(*parent, members);
        addChild(*parent, members, into);
        load.builtAt.emplace(grouped() ? descriptor.parentGroup(*parent) : key, load.builtAside.size());
        load.builtAside.emplace_back(key, parent);
        return true;
    }

    void endTable(TableLoad& load) const override {
        descriptor.table(load.manager, load.table).adoptAll(load.builtAside);
        load.builtAside.clear();
        load.builtAt.clear();
    }

    void empty(GameManager& manager, std::string_view name) const override {
        descriptor.table(manager, name).clearOnLoadingThread();
    }

    std::vector<ColumnInfo> columns() const override {
        std::vector<ColumnInfo> info;
        describeColumns(descriptor.parentColumns, info);
        describeColumns(descriptor.childColumns, info);
        return info;
    }

private:
    struct NoChild {};

    // Whether a row may rewrite a child its parent has instead of adding one.
    bool rewritesChildren(bool update) const {
        return (update || descriptor.mergeChildren) && descriptor.findChild != nullptr;
    }

    bool grouped() const {
        return descriptor.sameRow != nullptr && descriptor.parentGroup != nullptr && descriptor.rowGroup != nullptr &&
               !descriptor.parentFromEveryRow;
    }

    // The parent this pass has built for the row, if any.
    Parent* builtParent(TableLoad& load, const RowMembers& row, std::int32_t key) const {
        if (descriptor.sameRow == nullptr || grouped()) {
            const auto found = load.builtAt.find(grouped() ? descriptor.rowGroup(row) : key);
            return found == load.builtAt.end() ? nullptr
                                               : static_cast<Parent*>(load.builtAside[found->second].second);
        }
        for (const auto& [builtKey, built] : load.builtAside) {
            Parent& parent = *static_cast<Parent*>(built);
            if (descriptor.sameRow(parent, row.json())) return &parent;
        }
        return nullptr;
    }

    Parent* find(GameManager& manager, std::string_view name, const JsonRow& row, std::int32_t key) const {
        const Container& table = descriptor.table(manager, name);
        if constexpr (Descriptor::kMapped) {
            return table.find(key);
        } else {
            if (descriptor.sameRow != nullptr) {
                const auto same = descriptor.sameRow;
                return table.find([same, &row](const Parent& one) { return same(one, row); });
            }
            return table.find([this, key](const Parent& parent) { return (parent.*descriptor.keyOf)() == key; });
        }
    }

    void writeParent(Parent& parent, const RowMembers& row) const {
        write(descriptor.parentColumns, row, parent);
        if (descriptor.finishParent != nullptr) descriptor.finishParent(parent);
    }

    void writeChild(Child& child, const RowMembers& row) const {
        write(descriptor.childColumns, row, child);
        if (descriptor.finishChild != nullptr) descriptor.finishChild(child);
    }

    // `written`, when given, is the plain child already written from the row.
    void addChild(Parent& parent, const RowMembers& row, Child* written = nullptr) const {
        if constexpr (Descriptor::kRecordChild) {
            Child* child = descriptor.makeChild != nullptr ? descriptor.makeChild(row.json()) : new Child();
            writeChild(*child, row);
            descriptor.add(parent, child);
        } else if (written != nullptr) {
            if (descriptor.finishChild != nullptr) descriptor.finishChild(*written);
            descriptor.add(parent, std::move(*written));
        } else {
            Child child{};
            writeChild(child, row);
            descriptor.add(parent, std::move(child));
        }
    }

    // A refresh, or every pass of a table that merges children, rewrites the child the row finds,
    // when the table finds children; otherwise the row adds one.
    void putChild(Parent& parent, const RowMembers& row, bool update, Child* written = nullptr) const {
        if (rewritesChildren(update)) {
            if (Child* child = descriptor.findChild(parent, row.json())) {
                writeChild(*child, row);
                return;
            }
        }
        addChild(parent, row, written);
    }

    void stage(TableLoad& load, const JsonRow& row, std::int32_t key) const {
        // The parents this batch has already started over; shared by the batch's rows.
        auto& started = startedParents(load);
        GameManager* manager = &load.manager;
        load.batch.stage(row, [this, manager, table = std::string(load.table), key, started,
                               update = load.update](const JsonRow& staged) {
            Parent* parent = find(*manager, table, staged, key);
            if (parent == nullptr) return;
            const bool first = started->insert(parent).second;
            if (first && descriptor.findChild == nullptr) descriptor.clearChildren(*parent);
            if (first || descriptor.parentFromEveryRow) writeParent(*parent, staged);
            putChild(*parent, staged, update);
            if constexpr (!Descriptor::kMapped) descriptor.table(*manager, table).noteRewrite();
        });
    }

    // One set per table pass, kept alive by the batch's tasks that share it.
    static std::shared_ptr<std::set<const platform::Ref*>>& startedParents(TableLoad& load) {
        if (!load.startedParents) load.startedParents = std::make_shared<std::set<const platform::Ref*>>();
        return load.startedParents;
    }

    const Descriptor descriptor;
};

}  // namespace gathered_table_detail

template <class Parent, class Child, class Container>
void registerTable(TableRegistry& registry, const GatheredTable<Parent, Child, Container>& descriptor) {
    registry.add(std::make_unique<gathered_table_detail::Loader<Parent, Child, Container>>(descriptor));
}
