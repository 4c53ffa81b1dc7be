/*
 * Places a node's children in stacks and grids, or sizes a node to its label. In the layout phase
 * the outer layout runs the ones directly inside it first, so that their sizes are known, then
 * arranges its children, then runs again the inner ones whose size it changed. Positions are
 * anchors, pivots and offsets, with y upwards.
 */
#include "engine/ui/layout.h"

#include <algorithm>

namespace orbit {
namespace {

constexpr float kUnbounded = 1e9f;

// Where an alignment lies along a dimension, as an anchor: the vertical one starts at the top.
float AnchorOf(Align align, int dimension) { return dimension == 0 ? Fraction(align) : 1 - Fraction(align); }

}  // namespace

// Runs the layouts at once instead of in the layout phase, and also reaches those below nodes that
// have none.
void Layout::Rebuild(Node& node) {
  if (Layout* layout = node.Get<Layout>()) layout->Run();
  for (const auto& child : node.Children()) {
    if (child->IsActive()) Rebuild(*child);
  }
}

// Asking here rather than in Awake puts outer layouts before inner ones, whose room they decide.
void Layout::Build() { RequestUpdates(Phase::Layout); }

void Layout::Update() {
  // A layout whose parent has one as well is run by that parent.
  if (!GetNode().Parent() || !GetNode().Parent()->Get<Layout>()) Run();
}

void Layout::Run() {
  m_Items.clear();
  for (const auto& child : GetNode().Children()) {
    if (!child->IsActive()) continue;
    Layout* inner = child->Get<Layout>();
    if (inner) inner->Run();
    m_Items.push_back({child.get(), inner, child->Size()});
  }
  Arrange(m_Items);
  for (const Item& item : m_Items) {
    // The inner layout had arranged its children for the size it had before.
    if (item.Inner && glm::distance(item.Child->Size(), item.Size) > 1e-3f) item.Inner->Run();
  }
}

Stack::Stack(Axis axis, const StackOptions& options) : Options(options), m_Along(axis == Axis::Horizontal ? 0 : 1) {}

void Stack::Arrange(std::span<const Item> items) {
  Node& node = GetNode();
  const int along = m_Along, across = 1 - m_Along;
  const Vec2 low{Options.Padding.Left, Options.Padding.Bottom}, high{Options.Padding.Right, Options.Padding.Top};

  m_Sizes.clear();
  // The count is unsigned, and one less than none would wrap around.
  float length = items.empty() ? 0 : Options.Spacing * (items.size() - 1);
  float textLength = 0;
  for (const Item& item : items) {
    const Wish& wish = m_Sizes.emplace_back(WishOf(item));
    length += wish.Size[along];
    if (wish.IsText) textLength += wish.Size[along];
  }

  // When there is too little room, the labels give way: their text shrinks.
  const float padding = low[along] + high[along];
  // A button of 60 and a label of 60 in a room of 100 give an excess of 20, and the label keeps
  // two thirds, 40. The excess is limited to the labels' own length; anything beyond that
  // overflows.
  const float excess = Options.Fits ? 0 : std::clamp(length + padding - node.Size()[along], 0.f, textLength);
  const float textScale = excess > 0 && node.Size()[along] > 0 ? 1 - excess / textLength : 1;
  length -= textLength * (1 - textScale);
  if (Options.Fits) {
    Placement fitted = node.GetPlacement();
    // A stretched node's size is its share of the parent plus SizeDelta, so that share is taken
    // off the wanted length.
    const float span =
        (fitted.AnchorMax - fitted.AnchorMin)[along] * (node.Parent() ? node.Parent()->Size()[along] : 0);
    fitted.SizeDelta[along] = length + padding - span;
    node.Place(fitted);
  }

  Vec2 anchor;
  anchor[along] = AnchorOf(Options.Along, along);
  anchor[across] = AnchorOf(Options.Across, across);
  // Moves the anchor point inside the padding: centred between 10 on the left and 30 on the right,
  // it shifts 10 to the left.
  const Vec2 origin = low * (1.f - anchor) - high * anchor;
  float before = 0;
  for (size_t i = 0; i < items.size(); ++i) {
    Vec2 size = m_Sizes[i].Size;
    if (m_Sizes[i].IsText) size[along] *= textScale;
    Placement placement = items[i].Child->GetPlacement();
    const auto put = [&](int dimension, float lowEdge) {
      placement.AnchorMin[dimension] = placement.AnchorMax[dimension] = anchor[dimension];
      placement.SizeDelta[dimension] = size[dimension];
      placement.Position[dimension] = origin[dimension] + lowEdge + placement.Pivot[dimension] * size[dimension];
    };
    // The distance before a child counts from the left or the top. As y goes up, a first child 30
    // high in a vertical stack of 100 has its low edge at 70.
    put(along, (along == 0 ? before : length - before - size[along]) - length * anchor[along]);
    // A child that is stretched across the stack stays so.
    if (placement.AnchorMin[across] == placement.AnchorMax[across] || m_Sizes[i].SetsBreadth) {
      put(across, -size[across] * anchor[across]);
    }
    items[i].Child->Place(placement);
    before += size[along] + Options.Spacing;
  }
}

Stack::Wish Stack::WishOf(const Item& item) const {
  const Node& child = *item.Child;
  Wish wish{item.Size};
  const LayoutElement* element = child.Get<LayoutElement>();
  const Vec2 preferred = element ? element->Preferred : Vec2(-1);
  for (int dimension : {0, 1}) {
    if (preferred[dimension] >= 0) wish.Size[dimension] = preferred[dimension];
  }
  wish.SetsBreadth = preferred[1 - m_Along] >= 0;
  // A label is measured unless its element fixes the length. In a vertical stack its height
  // depends on its width, which the loop above has to settle first.
  wish.IsText = Options.SizesLabels && preferred[m_Along] < 0 && dynamic_cast<const Label*>(child.GetGraphic());
  if (wish.IsText)
    wish.Size[m_Along] = child.GetGraphic()->PreferredSize(m_Along == 0 ? kUnbounded : wish.Size.x)[m_Along];
  return wish;
}

Grid::Grid(const GridOptions& options) : Options(options) {}

void Grid::Arrange(std::span<const Item> items) {
  const int count = static_cast<int>(items.size());
  const int columns = std::max(1, Options.Columns);
  const int rows = (count + columns - 1) / columns;
  const Vec2 pitch = Options.Cell + Options.Spacing;
  const Vec2 block = Vec2(columns, rows) * pitch - Options.Spacing;
  const Vec2 anchor{0.5f, AnchorOf(Options.Vertical, 1)};
  for (int i = 0; i < count; ++i) {
    const int row = i / columns;
    // With 7 children in 3 columns the last row lacks 2, and centred it moves right by one column.
    // For full rows the maximum gives 0.
    const int vacant = std::max(0, (row + 1) * columns - count);
    const Vec2 lowerLeft{(i % columns + vacant * Fraction(Options.LastRow)) * pitch.x,
                         block.y - row * pitch.y - Options.Cell.y};
    const Vec2 pivot = items[i].Child->GetPlacement().Pivot;
    items[i].Child->Place({anchor, anchor, pivot, lowerLeft - block * anchor + pivot * Options.Cell, Options.Cell});
  }
}

FitToContent::FitToContent(Label& content, float maxWidth) : m_Content(content), m_MaxWidth(maxWidth) {
  // SetStyle resets the colour to the style's fill, so the present one is put back afterwards.
  const Color color = content.GetColor();
  content.SetStyle(content.Style().Wrapped());
  content.SetColor(color);
}

void FitToContent::Arrange(std::span<const Item>) {
  if (!m_Content) return;
  // Adding what the label lacks to the node's size relies on the label stretching with the node,
  // and keeps the margins between them.
  const Vec2 missing = m_Content->PreferredSize(m_MaxWidth) - m_Content->GetNode().Size();
  if (glm::length(missing) > 1e-2f) GetNode().SetSize(GetNode().Size() + missing);
}

}  // namespace orbit
