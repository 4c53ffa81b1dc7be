// Turns the scene tree into a draw list, minding sorting, group alpha and clipping.
#pragma once

#include "engine/render/draw_list.h"
#include "engine/scene/node.h"

namespace orbit {

class ScenePainter {
 public:
  // The list is good until the tree next changes.
  const DrawList& Paint(const Node& root);

 private:
  // What a node hands down to its children.
  struct Context {
    Sorting Depth;
    Rect Clip;
    float Alpha = 1;
  };
  struct Item {
    Graphic* Drawn;
    Rect Clip;
    float Alpha;
  };
  // Items that follow each other in the tree and have one depth.
  struct Run {
    Sorting Depth;
    size_t Begin;
    size_t End;

    auto operator<=>(const Run&) const = default;
  };

  void Collect(const Node& node, Context context);
  void Draw(const Rect& view);

  std::vector<Item> m_Items;
  std::vector<Run> m_Runs;
  DrawList m_List;
};

}  // namespace orbit
