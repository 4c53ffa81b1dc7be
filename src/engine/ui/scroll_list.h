// A scrolling list that holds views only for the cells in sight, and reuses them as it moves.
#pragma once

#include "engine/core/task.h"
#include "engine/motion/ease.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer.h"
#include "engine/ui/scroller.h"

namespace orbit {

// Base of a list's cells. The list gives a cell its whole breadth, and names its node after its data index.
class CellView : public Component {
 public:
  int DataIndex() const { return m_DataIndex; }
  // Runs each time the list has handed the cell out and it has been filled, and on RefreshActiveCells.
  virtual void RefreshCellView() {}

 private:
  friend class ScrollList;

  int m_DataIndex = -1;
  int m_Variant = 0;
};

struct ScrollOptions {
  Axis Direction = Axis::Vertical;
  float Spacing = 0;
  float Padding = 0;  // Before the first cell and after the last.
};

struct Jump {
  float ScrollerOffset = 0;  // Which point of the view, from 0 at its start to 1...
  float CellOffset = 0;      // ...meets which point of the cell.
  bool UseSpacing = true;
  float Seconds = 0;
  Ease Easing = Ease::OutQuad;
};

class ScrollList : public PointerHandler {
 public:
  struct Source {
    std::function<int()> Count;
    std::function<float(int index)> Size;
    // Takes a view with GetCell and fills it.
    std::function<CellView&(int index)> Cell;
  };

  explicit ScrollList(const ScrollOptions& options = {});

  void SetSource(const Owner& owner, Source source);

  // The source of a list whose cells are all alike: `fill(cell, index)` shows an item. T::kSize is a cell's length.
  template <class T>
  void Feed(const Owner& owner, std::function<int()> count, std::function<void(T&, int)> fill) {
    SetSource(owner, {std::move(count), [](int) { return T::kSize; },
                      [this, fill](int index) -> CellView& {
                        T& cell = GetCell<T>();
                        fill(cell, index);
                        return cell;
                      }});
  }

  // For a source's Cell: a spare view of this class and variant, or a new T(args...). Its DataIndex is set.
  template <class T, class... Args>
  T& GetCell(int variant = 0, Args... args) {
    return static_cast<T&>(
        TakeCell(TypeName<T>(), variant, [&](Node& node) -> CellView* { return node.Attach<T>(args...); }));
  }

  // Asks the source anew, and goes to a position from 0 (the start) to 1 (the end).
  void Reload(float normalizedPosition = 0);
  void RefreshActiveCells();

  float ScrollPosition() const;
  float NormalizedPosition() const;
  // The first and the last cell in sight, and the cell at a scroll position.
  int StartDataIndex() const;
  int EndDataIndex() const;
  int DataIndexAt(float position) const;

  // An index outside the list means the nearest end. A drag or a later jump ends the jump early; the task is then
  // done as well.
  Task<> JumpTo(int index, Jump jump = {});
  // Whether the player may scroll.
  void SetScrollable(bool scrollable);
  // Keeps the cells clear of the first `start` and the last `end` units of the list, where something lies over it:
  // they show between the two, and the list's ends can be scrolled up to them. The cells in sight stay where they are.
  void SetInsets(float start, float end);

  // Once for each new view, before it is first filled: the place to subscribe to its buttons.
  const Signal<CellView&>& OnCellCreated() const { return m_CellCreated; }
  const Signal<CellView&, bool>& OnCellVisibilityChanged() const { return m_CellVisibilityChanged; }
  const Signal<float>& OnScrolled() const { return m_Scrolled; }

  bool InterceptsPress() const override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event, bool clicked) override;
  bool TakesDrag(const PointerEvent& event) const override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  bool OnWheel(float notches) override;

 protected:
  void Build() override;
  void Update() override;
  void OnDisable() override;

 private:
  bool IsVertical() const { return m_Options.Direction == Axis::Vertical; }
  int Count() const { return static_cast<int>(m_Starts.size()) - 1; }
  double EndOf(int index) const { return m_Starts[index + 1] - m_Options.Spacing; }
  int IndexAt(double position) const;
  double JumpPosition(int index, const Jump& jump) const;

  void Move();
  void EndJump();
  void Refresh();
  void Measure();
  // `shift`: how far the start of the view has moved.
  void FitRange(float shift = 0);

  void ShowCellsInSight();
  void Show(int index);
  CellView& TakeCell(std::string_view type, int variant, const std::function<CellView*(Node&)>& make);
  void Place(Node& node, int index) const;
  void Recycle(size_t slot);
  void RecycleAll();
  void PutAside(CellView& cell);

  ScrollOptions m_Options;
  Life m_SourceOwner;
  std::shared_ptr<const Source> m_Source;
  std::vector<double> m_Starts{0};  // Of each cell, and of one more.
  std::optional<float> m_PendingReload;
  bool m_Refreshing = false;

  Scroller m_Scroller;
  float m_ViewLength = 0;
  float m_InsetStart = 0;
  float m_InsetEnd = 0;
  bool m_Scrollable = true;
  std::optional<Promise<>> m_Jump;
  float m_ToldPosition = 0;

  Node* m_Content = nullptr;
  std::optional<std::pair<double, float>> m_Shown;  // The position and view length that the cells are placed for.
  int m_First = 0;
  std::vector<Ref<CellView>> m_Active;  // From m_First on.
  std::vector<Ref<CellView>> m_Spares;
  int m_Asked = -1;  // The index that the source is filling, and the view it took for that.
  Ref<CellView> m_Taken;

  Signal<CellView&> m_CellCreated;
  Signal<CellView&, bool> m_CellVisibilityChanged;
  Signal<float> m_Scrolled;
};

}  // namespace orbit
