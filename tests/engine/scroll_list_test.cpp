/*
 * Drives a ScrollList of 400 by 400 units with frames, pointer input and jumps, and checks which
 * rows have cells and where they stand. The fixture subscribes to the list, feeds it m_Count rows
 * and loads it, so a test starts with rows 0 to 3 in sight. Tests change m_Count or m_OnFill and
 * then reload, jump or drag, which makes the list call the feed again. Expected spans follow from
 * the pitch: row i begins 110 * i units into the content.
 */
#include "engine/ui/scroll_list.h"

#include "engine/engine_fixture.h"
#include "engine/ui/button.h"

namespace orbit {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct RowCell : CellView {
  static constexpr float kSize = 100;

  // The fixture reads Tapped as soon as a cell is created, so the button is attached here and not
  // in Start.
  void Build() override { Tapped = GetNode().Attach<Button>(); }
  void Start() override { Started = true; }

  Button* Tapped = nullptr;
  int Shown = -1;
  bool Started = false;
};

RowCell* CellOf(ScrollList& list, int index) {
  for (RowCell* cell : list.GetNode().GetAll<RowCell>()) {
    if (cell->DataIndex() == index) return cell;
  }
  return nullptr;
}

// A view from -200 to 200, with a row every 110 units.
class List : public EngineFixture {
 protected:
  List() {
    m_List.OnCellCreated().Subscribe(m_Root, [this](CellView& cell) {
      ++m_Created;
      // A cell is reused for other rows, so its index is read at the click and not captured now.
      static_cast<RowCell&>(cell).Tapped->OnClick().Subscribe(cell, [&] { m_Clicked.push_back(cell.DataIndex()); });
    });
    m_List.Feed<RowCell>(
        m_Root, [this] { return m_Count; },
        [this](RowCell& cell, int index) {
          cell.Shown = index;
          if (m_OnFill) m_OnFill(index);
        });
    m_List.Reload();
  }

  RowCell& Cell(int index) { return *Ref(CellOf(m_List, index)); }
  std::pair<int, int> InSight() { return {m_List.StartDataIndex(), m_List.EndDataIndex()}; }

  int m_Count = 100;
  int m_Created = 0;
  std::vector<int> m_Clicked;
  std::function<void(int)> m_OnFill;
  ScrollList& m_List = *m_Root.Add<ScrollList>("List", Sized({400, 400}), ScrollOptions{.Spacing = 10});
};

TEST_F(List, AFewViewsServeEveryRowAndStayExactAtTheFarEnd) {
  // The fixture has already shown rows 0 to 3. Below, insert and erase must both take effect, so a
  // row shown or hidden twice in a row fails.
  std::set<int> visible{0, 1, 2, 3};
  m_List.OnCellVisibilityChanged().Subscribe(m_Root, [&](CellView& cell, bool shown) {
    EXPECT_TRUE(shown ? visible.insert(cell.DataIndex()).second : visible.erase(cell.DataIndex()));
  });
  m_Count = 300'000;
  m_List.Reload();
  m_List.JumpTo(50, {.Seconds = 0.5f});
  Frames(31);
  // An index past the last row stops at the end. Rows there lie near 33,000,000 units, beyond the
  // 16,777,216 up to which a float holds every whole number, yet their spans must be exact.
  m_List.JumpTo(m_Count + 7);

  EXPECT_THAT(visible, ElementsAre(299'996, 299'997, 299'998, 299'999));
  EXPECT_EQ(Cell(299'998).Shown, 299'998);
  EXPECT_EQ(Cell(299'998).GetNode().Name(), "299998");
  EXPECT_THAT(Cell(299'998).GetNode(), Spans(-200, -90, 200, 10));
  EXPECT_EQ(m_List.NormalizedPosition(), 1);
  // Five is the most that 400 units can touch: three whole rows and four gaps take 340, which
  // leaves 60 for parts of two more.
  EXPECT_EQ(m_Created, 5);

  m_Count = 0;
  m_List.Reload(1);
  EXPECT_TRUE(visible.empty());
  EXPECT_TRUE(m_List.JumpTo(3).IsEnded());
}

TEST_F(List, ADragCancelsThePressAndAPressThatStopsAFlingDoesNotClick) {
  Tap({0, 40});
  EXPECT_THAT(m_Clicked, ElementsAre(1));

  // The press lands on row 1, which spans -10 to 90. The pointer is still down during the next two
  // checks.
  Drag({0, 0}, {0, 90}, 3);
  EXPECT_EQ(Cell(1).Tapped->CurrentState().Value(), Button::State::Normal);
  EXPECT_FLOAT_EQ(m_List.ScrollPosition(), 90);
  Input::ReleasePointer({0, 90});
  Frames(10);
  const float caught = m_List.ScrollPosition();
  EXPECT_GT(caught, 200);

  Tap({0, 0});
  Frames(30);
  EXPECT_EQ(m_List.ScrollPosition(), caught);
  EXPECT_THAT(m_Clicked, ElementsAre(1));
}

TEST_F(List, ItResistsBeyondItsEndsAndSpringsBack) {
  Drag({0, 150}, {0, -150}, 10);
  EXPECT_THAT(m_List.ScrollPosition(), testing::AllOf(testing::Lt(-50), testing::Gt(-200)));
  Input::ReleasePointer({0, -150});
  Frames(90);
  EXPECT_EQ(m_List.ScrollPosition(), 0);

  // Each notch is worth 220 units, and the second adds to the first although no frame has passed
  // between them.
  Input::TurnWheel({0, 0}, -1);
  Input::TurnWheel({0, 0}, -1);
  Frames(30);
  EXPECT_EQ(m_List.ScrollPosition(), 440);

  m_List.SetScrollable(false);
  Input::TurnWheel({0, 0}, -1);
  Drag({0, 0}, {0, 150}, 10);
  EXPECT_EQ(m_List.ScrollPosition(), 440);
}

TEST_F(List, AJumpEndsOnItsCellOrWhenSomethingTakesOver) {
  const Task<> overtaken = m_List.JumpTo(90, {.Seconds = 5});
  Frames(3);
  // Both offsets of 0.5 put the middle of row 20 on the middle of the view, hence -50 to 50.
  const Task<> centred = m_List.JumpTo(20, {.ScrollerOffset = 0.5f, .CellOffset = 0.5f, .Seconds = 0.2f});
  EXPECT_NO_THROW(overtaken.Result());
  EXPECT_FALSE(centred.IsEnded());
  Frames(13);
  EXPECT_NO_THROW(centred.Result());
  EXPECT_THAT(Cell(20).GetNode(), Spans(-200, -50, 200, 50));

  const Task<> dragged = m_List.JumpTo(90, {.Seconds = 5});
  Drag({0, 0}, {0, 60}, 2);
  EXPECT_NO_THROW(dragged.Result());
}

TEST_F(List, GrowingFillsTheNewRoomInTheSameFrame) {
  m_List.Reload(1);
  m_List.GetNode().SetSize({400, 900});
  Frames();
  // The content is 10,990 long, so at its end a view of 900 begins at 10,090. Row 91 ends at
  // 10,110 and still shows; row 90 ends at 10,000 and does not.
  EXPECT_EQ(InSight(), std::pair(91, 99));
  for (int index = 91; index <= 99; ++index) EXPECT_TRUE(Cell(index).Started);
}

TEST_F(List, InsetsKeepTheCellsClearOfWhatLiesOverTheEndsAndLeaveThemWhereTheyAre) {
  m_List.JumpTo(20, {.UseSpacing = false});
  m_List.SetInsets(150, 0);
  EXPECT_THAT(Cell(22).GetNode(), Spans(-200, -120, 200, -20));
  // The inset leaves 50 down to -200 clear. Row 20 spans 100 to 200 and no longer counts, though
  // no cell has moved.
  EXPECT_EQ(InSight(), std::pair(21, 23));

  m_List.JumpTo(m_Count);
  EXPECT_THAT(Cell(99).GetNode(), Spans(-200, -200, 200, -100));
  // At the end of the list the rows do follow the inset, so that the last one stays reachable.
  m_List.SetInsets(0, 150);
  EXPECT_THAT(Cell(99).GetNode(), Spans(-200, -50, 200, 50));
  EXPECT_EQ(InSight(), std::pair(97, 99));
  m_List.SetInsets(0, 0);
  EXPECT_THAT(Cell(99).GetNode(), Spans(-200, -200, 200, -100));
}

TEST_F(List, CellsOfSeveralKindsAndSizesRunLeftToRight) {
  auto& list = *m_Root.Add<ScrollList>("Strip", Sized({400, 80}), ScrollOptions{Axis::Horizontal, 0, 20});
  std::map<CellView*, int> kinds;
  list.SetSource(m_Root, {[] { return 30; }, [](int index) { return index % 2 ? 150.f : 50.f; },
                          [&](int index) -> CellView& {
                            RowCell& cell = list.GetCell<RowCell>(index % 2);
                            // try_emplace keeps the first kind noted for a cell, so reusing a cell
                            // for the other kind fails.
                            EXPECT_EQ(kinds.try_emplace(&cell, index % 2).first->second, index % 2);
                            return cell;
                          }});
  Frames();
  EXPECT_THAT(CellOf(list, 1)->GetNode(), Spans(-130, -40, 20, 40));
  Drag({150, 0}, {-450, 0}, 10);
  // Rows 1 to 6 take three pairs of 150 and 50, which is the 600 dragged, so row 7 stands where
  // row 1 stood.
  EXPECT_THAT(CellOf(list, 7)->GetNode(), Spans(-130, -40, 20, 40));
}

TEST_F(List, TheSourceMayThrowReloadOrDestroyTheList) {
  m_OnFill = [](int index) {
    if (index == 11) throw std::runtime_error("No such row");
  };
  m_List.JumpTo(10);
  Frames(3);
  // Three frames give one error: a failed row is not tried again on each frame.
  EXPECT_THAT(m_Errors.Take(), ElementsAre(HasSubstr("No such row")));
  EXPECT_EQ(CellOf(m_List, 11), nullptr);
  EXPECT_EQ(Cell(12).Shown, 12);

  m_OnFill = [this](int index) {
    // This reload runs inside the fill of the jump, and its two rows must win over the rest of
    // that fill.
    if (index == 41) m_Count = 2, m_List.Reload();
  };
  m_List.JumpTo(40);
  EXPECT_EQ(InSight(), std::pair(0, 1));

  m_Count = 100;
  m_List.Reload();
  // The list goes away while it is filling a cell, with the drag still under way. The last check
  // therefore asks m_Root and not m_List.
  m_OnFill = [this](int) { m_List.GetNode().Destroy(); };
  Drag({0, -150}, {0, 150}, 10);
  Input::ReleasePointer({0, 150});
  Frames();
  EXPECT_TRUE(m_Root.Children().empty());
}

}  // namespace
}  // namespace orbit
