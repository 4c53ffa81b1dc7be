// Shows a sprite; without one it shows nothing.
#pragma once

#include "engine/render/mesh.h"
#include "engine/render/painter.h"
#include "engine/ui/graphic.h"

namespace orbit {

// A sprite with a border is nine-sliced (its corners shrink evenly when the rectangle is too small for them).
// Any other keeps its proportions inside the rectangle, unless it is told to stretch.
class Image : public Graphic {
 public:
  // Which way a partly filled image grows. A nine-sliced one keeps its rounded ends.
  enum class Fill { Right, Up, Clockwise };

  explicit Image(Sprite sprite = {}, Color color = kWhite);

  const Sprite& GetSprite() const { return m_Sprite; }
  void SetSprite(Sprite sprite);
  void SetNativeSize();
  void SetStretched(bool stretched);

  float FillAmount() const { return m_FillAmount; }
  // Clamped to the range from 0 to 1; not a number counts as 0.
  void SetFillAmount(float amount);
  void SetFill(Fill fill);

  void SetGrey(bool grey);

  Vec2 PreferredSize(float width) const override;
  void Draw(Painter& painter) override;
  void AddSheets(std::vector<std::shared_ptr<Texture>>& sheets) const override;

 private:
  void BuildMesh(const SpriteData& sprite);

  template <class T>
  void Change(T& field, T value) {
    if (field == value) return;
    field = std::move(value);
    m_Geometry = 0;
  }

  Sprite m_Sprite;
  Mesh m_Mesh;
  uint32_t m_Geometry = 0;  // The node's version that the mesh was built for.
  Fill m_Fill = Fill::Right;
  float m_FillAmount = 1;
  bool m_Grey = false;
  bool m_Stretched = false;
};

}  // namespace orbit
