/*
 * Walks the active tree once, listing each visible graphic with its clip and alpha, then sorts the
 * runs by depth and lets the graphics draw through one Painter. The items are kept, so Draw can be
 * repeated without another walk.
 */
#include "engine/render/scene_painter.h"

#include "engine/core/log.h"
#include "engine/text/glyph_atlas.h"
#include "engine/ui/graphic.h"

namespace orbit {
namespace {

// Half a step of 8-bit alpha; anything fainter rounds to zero.
constexpr float kInvisible = 0.5f / 255;

}  // namespace

const DrawList& ScenePainter::Paint(const Node& root) {
  const Rect view = root.WorldBounds();
  m_Items.clear();
  m_Runs.clear();
  Collect(root, {.Clip = view});
  // Begin is compared after Depth, so runs of equal depth stay in tree order.
  std::ranges::sort(m_Runs);
  Draw(view);
  for (bool again = false; GlyphAtlas::Instance().MakeRoom(again); again = true) Draw(view);
  return m_List;
}

void ScenePainter::Collect(const Node& node, Context context) {
  context.Alpha *= node.Alpha();
  if (context.Alpha < kInvisible) return;
  if (node.GetSorting()) context.Depth = *node.GetSorting();
  if (Graphic* graphic = node.GetGraphic()) {
    if (m_Runs.empty() || m_Runs.back().Depth != context.Depth) m_Runs.push_back({context.Depth, m_Items.size()});
    m_Items.push_back({graphic, context.Clip, context.Alpha});
    m_Runs.back().End = m_Items.size();
  }
  if (node.Clips()) {
    // The node's own graphic was listed above with the outer clip, so this narrows only its
    // descendants.
    context.Clip = context.Clip.Intersection(node.WorldBounds());
    if (context.Clip.IsEmpty()) return;
  }
  for (const auto& child : node.Children()) {
    if (child->IsActive()) Collect(*child, context);
  }
}

void ScenePainter::Draw(const Rect& view) {
  m_List.Begin(view);
  Painter painter(m_List);
  for (const Run& run : m_Runs) {
    for (const Item& item : std::span(m_Items).subspan(run.Begin, run.End - run.Begin)) {
      painter.m_Clip = item.Clip;
      painter.m_Alpha = item.Alpha;
      Log::Guarded([&] { item.Drawn->Draw(painter); });
    }
  }
}

}  // namespace orbit
