// A frame's quads, gathered into as few draw calls as their overlaps allow.
#pragma once

#include <memory>
#include <span>

#include "engine/render/mesh.h"
#include "engine/render/painter.h"

namespace orbit {

class DrawList {
 public:
  // Overlaps are judged on a coarse grid over the screen, with a word of bits for each row.
  static constexpr int kColumns = 64;
  static constexpr int kRows = 96;

  struct Batch {
    Texture* Sheet = nullptr;
    Blend Blending = Blend::Normal;
    std::vector<Quad> Quads;
    std::array<uint64_t, kRows> Covered{};
  };

  // Empties the list and keeps its memory. `view` is the part of the world that the screen shows.
  void Begin(const Rect& view);
  const Rect& View() const { return m_View; }

  // Where to append quads that lie inside `bounds`, itself inside the view: the earliest batch that is still drawn
  // after everything they overlap.
  std::vector<Quad>& BatchFor(Texture& texture, Blend blend, const Rect& bounds);

  std::span<Batch* const> Batches() const { return m_Order; }

 private:
  Batch& Insert(size_t place, Texture& texture, Blend blend);

  Rect m_View;
  Vec2 m_CellsPerUnit{0};
  std::vector<Batch*> m_Order;
  std::vector<std::unique_ptr<Batch>> m_Pool;
};

}  // namespace orbit
