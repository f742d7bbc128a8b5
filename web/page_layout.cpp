#include "page_layout.h"

#include "control_labels.h"
#include "resource_ids.h"

#include <algorithm>
#include <optional>

namespace tarvel::web {

namespace {

struct Rect {
    int left, top, right, bottom;
};

Rect RectOf(const ControlTemplate& control)
{
    // Right and bottom lie just past the control: x 10 with cx 40 gives right 50.
    return {control.x, control.y, control.x + control.cx, control.y + control.cy};
}

Rect Union(const Rect& a, const Rect& b)
{
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

// Touching edges count as inside, so a rectangle contains itself.
bool Contains(const Rect& outer, const Rect& inner)
{
    return outer.left <= inner.left && outer.top <= inner.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// What is read as one piece: a group box with its contents, a radio set
// with its legend, a label with the control it names, or a lone control.
struct Block {
    // A label or legend comes first and the control it names after it; Emit takes the last member
    // as the labelled control. A row has no members, just contents.
    std::vector<const ControlTemplate*> members; // in reading order
    Rect rect{};
    bool isGroupBox = false;
    bool isRadioSet = false;
    bool isButton = false;
    std::vector<Block> contents; // a group box's blocks

    // Tables (see GroupTables).
    bool isColumnHeader = false;
    bool isRow = false;                           // contents: title, then cells
    // Stays null when no header spans the cell's left edge.
    const ControlTemplate* columnHeader = nullptr; // a cell's header, to caption it
};

// Inputs first, then push buttons in template order, then group boxes; each
// kind by its top edge, then its left edge.
int Rank(const Block& block) { return block.isGroupBox ? 2 : block.isButton ? 1 : 0; }

void SortBlocks(std::vector<Block>& blocks)
{
    // The sort must be stable: two buttons compare as equal, and that alone keeps them in template
    // order.
    std::stable_sort(blocks.begin(), blocks.end(), [](const Block& a, const Block& b) {
        if (Rank(a) != Rank(b))
            return Rank(a) < Rank(b);
        if (a.isButton)
            return false; // template order
        // The edge is that of the whole block, label included: a label at 20 beside a field at 18
        // gives 18. Tops must be equal to share a line; one unit apart makes two lines.
        if (a.rect.top != b.rect.top)
            return a.rect.top < b.rect.top;
        return a.rect.left < b.rect.left;
    });
}

// --- tables ----------------------------------------------------------------

bool IsLoneText(const Block& block)
{
    return !block.isGroupBox && !block.isRadioSet && block.members.size() == 1 &&
           block.members.front()->kind == ControlKind::Label;
}

bool IsTextLine(const std::vector<Block>& blocks, std::size_t first, std::size_t last)
{
    // The line is the half-open range from `first` to `last`; one lone text does not make a header
    // line.
    return last - first >= 2 && std::all_of(blocks.begin() + first, blocks.begin() + last, IsLoneText);
}

// The header over a cell: the one whose span holds the cell's left edge.
const ControlTemplate* HeaderOver(const std::vector<Block>& headers, const Block& cell)
{
    for (const Block& header : headers) {
        // The right edge is excluded, so with headers spanning 60 to 100 and 100 to 140, a cell
        // starting at 100 belongs to the second.
        if (header.rect.left <= cell.rect.left && cell.rect.left < header.rect.right)
            return header.members.front();
    }
    return nullptr;
}

// Sorted blocks of one holder; the lines of a table become its header
// blocks and its row blocks, in the same order.
void GroupTables(std::vector<Block>& blocks)
{
    std::vector<Block> grouped;
    std::vector<Block> headers;
    std::size_t first = 0;
    while (first < blocks.size()) {
        // One line: the blocks of one kind that share a top edge.
        std::size_t last = first + 1;
        while (last < blocks.size() && Rank(blocks[last]) == 0 && Rank(blocks[first]) == 0 &&
               blocks[last].rect.top == blocks[first].rect.top)
            ++last;
        const bool isRow = !headers.empty() && last - first >= 2 && IsLoneText(blocks[first]);
        // A line that starts right of the row above's title, with no title
        // of its own, is more of that row: an item's trailing lines under
        // its first.
        const bool continuesRow = isRow && !grouped.empty() && grouped.back().isRow &&
                                  blocks[first].rect.left >= grouped.back().contents.front().rect.right;
        if (continuesRow) {
            Block& row = grouped.back();
            for (std::size_t i = first; i < last; ++i) {
                Block cell = std::move(blocks[i]);
                row.rect = Union(row.rect, cell.rect);
                if (IsLoneText(cell))
                    cell.columnHeader = HeaderOver(headers, cell);
                row.contents.push_back(std::move(cell));
            }
        } else if (isRow) {
            Block row;
            row.isRow = true;
            row.rect = blocks[first].rect;
            for (std::size_t i = first; i < last; ++i) {
                Block cell = std::move(blocks[i]);
                row.rect = Union(row.rect, cell.rect);
                if (i > first && IsLoneText(cell))
                    cell.columnHeader = HeaderOver(headers, cell);
                row.contents.push_back(std::move(cell));
            }
            grouped.push_back(std::move(row));
        } else {
            headers.clear();
            if (Rank(blocks[first]) == 0 && IsTextLine(blocks, first, last)) {
                for (std::size_t i = first; i < last; ++i) {
                    blocks[i].isColumnHeader = true;
                    headers.push_back(blocks[i]);
                }
            }
            for (std::size_t i = first; i < last; ++i)
                grouped.push_back(std::move(blocks[i]));
        }
        first = last;
    }
    blocks = std::move(grouped);
}

// --- the page's nodes --------------------------------------------------------

class Builder {
public:
    // Which box holds each control and which control each label names are
    // found once here: asked control by control, they made the page's start
    // slow where the module first runs in an interpreter (WebKit).
    explicit Builder(const DialogTemplate& dialogTemplate)
        : m_template(dialogTemplate), m_holders(dialogTemplate.controls.size(), nullptr),
          m_namesSomething(dialogTemplate.controls.size(), false)
    {
        const auto& controls = m_template.controls;
        std::vector<const ControlTemplate*> boxes;
        for (const ControlTemplate& control : controls) {
            if (control.kind == ControlKind::GroupBox)
                boxes.push_back(&control);
        }
        for (std::size_t i = 0; i < controls.size(); ++i) {
            m_holders[i] = HolderOf(controls[i], boxes);
            // Labels that name a field, a list or a radio set move with what they name.
            const ControlTemplate& control = controls[i];
            const bool named = control.kind == ControlKind::Edit || control.kind == ControlKind::DropDownList ||
                               (control.kind == ControlKind::RadioButton && (control.style & kGroupStart));
            if (!named)
                continue;
            if (const ControlTemplate* label = LabelOf(m_template, control))
                m_namesSomething[static_cast<std::size_t>(label - controls.data())] = true;
        }
    }

    std::vector<PageNode> Build()
    {
        std::vector<Block> blocks = BlocksWithin(std::nullopt);
        SortBlocks(blocks);
        GroupTables(blocks);
        // Parent -1 marks the top level, and the zero origin leaves the positions there as the
        // template has them.
        for (const Block& block : blocks)
            Emit(block, -1, Rect{0, 0, 0, 0});
        // Moves the nodes out, so a Builder serves for one Build.
        return std::move(m_nodes);
    }

private:
    // The smallest of the group boxes holding the control, if any.
    static const ControlTemplate* HolderOf(const ControlTemplate& control,
                                           const std::vector<const ControlTemplate*>& boxes)
    {
        const ControlTemplate* holder = nullptr;
        for (const ControlTemplate* box : boxes) {
            if (box == &control || !Contains(RectOf(*box), RectOf(control)))
                continue;
            if (!holder || Contains(RectOf(*holder), RectOf(*box)))
                holder = box;
        }
        return holder;
    }

    std::vector<Block> BlocksWithin(std::optional<const ControlTemplate*> holder)
    {
        std::vector<Block> blocks;
        const auto& controls = m_template.controls;
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const ControlTemplate& control = controls[i];
            if (m_holders[i] != holder.value_or(nullptr))
                continue;
            if (control.kind == ControlKind::Label && m_namesSomething[i])
                continue; // placed with what it names
            Block block;
            block.rect = RectOf(control);
            if (control.kind == ControlKind::GroupBox) {
                block.isGroupBox = true;
                block.members = {&control};
                block.contents = BlocksWithin(&control);
                SortBlocks(block.contents);
                GroupTables(block.contents);
            } else if (control.kind == ControlKind::RadioButton) {
                if (!(control.style & kGroupStart) && i > 0 && controls[i - 1].kind == ControlKind::RadioButton)
                    continue; // joined the set of the radio before it
                block.isRadioSet = true;
                if (const ControlTemplate* legend = LabelOf(m_template, control)) {
                    block.members.push_back(legend);
                    block.rect = Union(block.rect, RectOf(*legend));
                }
                for (std::size_t j = i; j < controls.size() && controls[j].kind == ControlKind::RadioButton &&
                                        (j == i || !(controls[j].style & kGroupStart));
                     ++j) {
                    block.members.push_back(&controls[j]);
                    block.rect = Union(block.rect, RectOf(controls[j]));
                }
            } else {
                if (control.kind == ControlKind::Edit || control.kind == ControlKind::DropDownList) {
                    if (const ControlTemplate* label = LabelOf(m_template, control)) {
                        block.members.push_back(label);
                        block.rect = Union(block.rect, RectOf(*label));
                    }
                }
                block.members.push_back(&control);
                block.isButton = control.kind == ControlKind::PushButton;
            }
            blocks.push_back(std::move(block));
        }
        return blocks;
    }

    // Appends a node placed relative to `origin`, its parent's corner: left 30 in a box at left 20
    // gives x 10. The returned index is what children pass as `parent`.
    int Add(const ControlTemplate* control, PageElement element, int parent, const Rect& rect, const Rect& origin)
    {
        PageNode node;
        node.control = control;
        node.element = element;
        node.parent = parent;
        node.x = rect.left - origin.left;
        node.y = rect.top - origin.top;
        node.cx = rect.right - rect.left;
        node.cy = rect.bottom - rect.top;
        m_nodes.push_back(node);
        return static_cast<int>(m_nodes.size()) - 1;
    }

    static PageElement ElementOf(const ControlTemplate& control)
    {
        switch (control.kind) {
        case ControlKind::Edit:
            return PageElement::Field;
        case ControlKind::PushButton:
            return PageElement::Button;
        case ControlKind::DropDownList:
            return PageElement::List;
        case ControlKind::RadioButton:
            return PageElement::Radio;
        case ControlKind::GroupBox:
            return PageElement::GroupBox;
        case ControlKind::Icon:
            return PageElement::Icon;
        case ControlKind::Label:
        case ControlKind::ListBox: // no page template has one
            break;
        }
        return PageElement::Text;
    }

    void Emit(const Block& block, int parent, const Rect& origin)
    {
        // Cells are written relative to the row, not to the table's holder. The title is the first
        // of the contents, as GroupTables stored it.
        if (block.isRow) {
            const int row = Add(nullptr, PageElement::Row, parent, block.rect, origin);
            const Block& title = block.contents.front();
            Add(title.members.front(), PageElement::RowTitle, row, title.rect, block.rect);
            for (std::size_t i = 1; i < block.contents.size(); ++i) {
                const Block& cell = block.contents[i];
                // The caption repeats the header's control in each row, just before its cell and
                // with the cell's rectangle.
                if (cell.columnHeader)
                    Add(cell.columnHeader, PageElement::ColumnCaption, row, cell.rect, block.rect);
                // A cell can be a labelled field or a radio set, so it goes through the same cases
                // as a block outside a table.
                Emit(cell, row, block.rect);
            }
            return;
        }
        if (block.isColumnHeader) {
            Add(block.members.front(), PageElement::ColumnHeader, parent, block.rect, origin);
            return;
        }
        if (block.isGroupBox) {
            const int box = Add(block.members.front(), PageElement::GroupBox, parent, block.rect, origin);
            // The program rewrites the labels it addresses; a screen reader
            // announces their new texts.
            m_nodes[box].liveRegion = std::any_of(block.contents.begin(), block.contents.end(), AnyAddressed);
            for (const Block& inner : block.contents)
                Emit(inner, box, block.rect);
            return;
        }
        if (block.isRadioSet) {
            // The set has no control of its own; its legend and radios become its children, placed
            // from its corner.
            const int set = Add(nullptr, PageElement::RadioSet, parent, block.rect, origin);
            for (const ControlTemplate* member : block.members) {
                const PageElement element =
                    member->kind == ControlKind::Label ? PageElement::RadioSetLegend : PageElement::Radio;
                Add(member, element, set, RectOf(*member), block.rect);
            }
            return;
        }
        for (const ControlTemplate* member : block.members) {
            const int index = Add(member, ElementOf(*member), parent, RectOf(*member), origin);
            // A label with company names the block's last member; a label alone stays plain text.
            if (member->kind == ControlKind::Label && block.members.size() > 1) {
                m_nodes[index].element = PageElement::FieldLabel;
                m_nodes[index].labelFor = block.members.back()->id;
            }
        }
    }

    static bool AnyAddressed(const Block& block)
    {
        // A row is looked into because it has no members. A nested group box counts by its own id
        // alone, as it gets a live region for its contents itself.
        return std::any_of(block.members.begin(), block.members.end(),
                           [](const ControlTemplate* member) { return member->id != IDC_STATIC; }) ||
               (block.isRow && std::any_of(block.contents.begin(), block.contents.end(), AnyAddressed));
    }

    const DialogTemplate& m_template;
    std::vector<const ControlTemplate*> m_holders; // by control index
    std::vector<bool> m_namesSomething;            // by control index
    std::vector<PageNode> m_nodes;
};

} // namespace

std::vector<PageNode> PageNodesOf(const DialogTemplate& dialogTemplate) { return Builder(dialogTemplate).Build(); }

} // namespace tarvel::web
