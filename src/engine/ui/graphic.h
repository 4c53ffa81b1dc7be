// Base of the components that draw something in their node's rectangle.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/task.h"
#include "engine/scene/node.h"

namespace orbit {

class Painter;
class Texture;

class Graphic : public Component {
 public:
  const Color& GetColor() const { return m_Color; }
  void SetColor(Color color) { m_Color = color; }
  void SetAlpha(float alpha) { m_Color.A = alpha; }

  // The size that a layout gives it when it may choose, in a space `width` wide.
  virtual Vec2 PreferredSize(float width) const = 0;
  virtual void Draw(Painter& painter) = 0;
  // The atlases that it draws from.
  virtual void AddSheets(std::vector<std::shared_ptr<Texture>>&) const {}

 protected:
  // A subclass that builds something of its own calls this first.
  void Build() override { GetNode().m_Graphic = this; }

 private:
  Color m_Color = kWhite;
};

// Decodes the atlases that a tree draws from, its inactive parts included, on other threads, and ends when they are
// decoded and uploaded. A window that waits for this before it opens does not hold up its first frame.
Task<> DecodeAhead(Ref<Node> root);

}  // namespace orbit
