// Components that arrange their node's active children, and may size the node to hold them.
#pragma once

#include "engine/ui/label.h"

namespace orbit {

enum class Axis { Horizontal, Vertical };

class Layout : public Component {
 public:
  // Lays out everything at and below `node` now, instead of at the end of the frame.
  static void Rebuild(Node& node);

 protected:
  // An active child. If it has a layout of its own, that has run.
  struct Item {
    Node* Child;
    Layout* Inner;
    Vec2 Size;
  };

  virtual void Arrange(std::span<const Item> items) = 0;

  void Build() override;
  void Update() override;

 private:
  void Run();

  std::vector<Item> m_Items;
};

// Tells the layout above it how large to make this node. A negative value leaves that side alone.
class LayoutElement : public Component {
 public:
  explicit LayoutElement(Vec2 preferred = {-1, -1}) : Preferred(preferred) {}

  Vec2 Preferred;
};

struct StackOptions {
  float Spacing = 0;
  Insets Padding;
  Align Along = Align::Center;
  Align Across = Align::Center;
  // Whether the node takes the length of its contents.
  bool Fits = false;
  // Whether a label takes its text's length along the axis. Every other child keeps its own size.
  bool SizesLabels = true;
};

// Lines the children up, left to right or top to bottom.
class Stack : public Layout {
 public:
  Stack(Axis axis, const StackOptions& options);

  StackOptions Options;

 private:
  struct Wish {
    Vec2 Size;
    bool IsText = false;
    bool SetsBreadth = false;
  };

  void Arrange(std::span<const Item> items) override;
  Wish WishOf(const Item& item) const;

  int m_Along;  // 0 for x, 1 for y.
  std::vector<Wish> m_Sizes;
};

class RowLayout : public Stack {
 public:
  explicit RowLayout(const StackOptions& options = {}) : Stack(Axis::Horizontal, options) {}
};

class ColumnLayout : public Stack {
 public:
  explicit ColumnLayout(const StackOptions& options = {}) : Stack(Axis::Vertical, options) {}
};

struct GridOptions {
  int Columns = 3;
  Vec2 Cell{100};
  Vec2 Spacing{0};
  Align Vertical = Align::Center;
  Align LastRow = Align::Center;
};

// Puts the children, each sized as a cell, in centred rows from the top.
class Grid : public Layout {
 public:
  explicit Grid(const GridOptions& options);

  GridOptions Options;

 private:
  void Arrange(std::span<const Item> items) override;
};

// Sizes its node to the text of a label stretched inside it, wrapping at `maxWidth`.
class FitToContent : public Layout {
 public:
  FitToContent(Label& content, float maxWidth);

 private:
  void Arrange(std::span<const Item> items) override;

  Ref<Label> m_Content;
  float m_MaxWidth;
};

}  // namespace orbit
