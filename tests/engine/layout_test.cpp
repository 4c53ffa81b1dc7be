/*
 * Builds small node trees, lets the engine lay them out and checks the rectangles, visible text
 * and quad counts that come of it. The first tests cover stacks, grids and nodes that fit their
 * content; the rest cover markup, shrinking, cutting and the cost of hostile text. Rectangles are
 * given as left, bottom, right and top from the centre of m_Root, with y upwards. Layout happens
 * in Frames or an explicit Rebuild, so positions are read only after one of these.
 */
#include "engine/ui/layout.h"

#include <time.h>

#include "engine/core/time.h"
#include "engine/engine_fixture.h"

namespace orbit {
namespace {

using Layouts = EngineFixture;
using Text = EngineFixture;

TEST_F(Layouts, NestedStacksAreRightInTheFrameInWhichATimerBuildsThem) {
  After(m_Root, 0, [this] {
    Node& column = m_Root.AddChild("Column", Sized({400, 1}));
    column.Attach<ColumnLayout>(
        StackOptions{.Spacing = 10, .Padding = {5, 20, 0, 30}, .Across = Align::Start, .Fits = true});
    column.AddChild("Head", AcrossTop(0, 40));
    Node& row = column.Add<RowLayout>("Row", Sized({1, 100}), StackOptions{.Spacing = 20, .Fits = true})->GetNode();
    // The corner pivot must not move the placed rectangle: A is still centred across the row, as B
    // is.
    row.AddChild("A", Sized({50, 50}).WithPivot(kTopLeft));
    row.AddChild("Hidden", Sized({500, 50})).SetActive(false);
    // The element's width of 70 stands in for the node's 1, while -1 leaves the height at the
    // node's own 80.
    row.Add<LayoutElement>("B", Sized({1, 80}), Vec2(70, -1));
  });
  Frames();
  // The fitted height is 30 above, 40 for Head, a gap of 10, 100 for Row and 20 below: 200,
  // centred on the origin. Head's top is then at 100 - 30 = 70, and Row runs from 20 down to -80.
  EXPECT_THAT(*m_Root.Find("Column"), Spans(-200, -100, 200, 100));
  EXPECT_THAT(*m_Root.Find("Column/Head"), Spans(-200, 30, 200, 70));
  // The left padding of 5 puts A at -195. After its width of 50 and a gap of 20, B starts at -125,
  // so the inactive child takes neither its 500 nor a gap of its own.
  EXPECT_THAT(*m_Root.Find("Column/Row/A"), Spans(-195, -55, -145, -5));
  EXPECT_THAT(*m_Root.Find("Column/Row/B"), Spans(-125, -70, -55, 10));
}

TEST_F(Layouts, AGridCentresItsShortLastRow) {
  Node& grid = m_Root.AddChild("Grid", Sized({600, 600}));
  grid.Attach<Grid>(GridOptions{.Columns = 2, .Cell = {100, 50}, .Spacing = {20, 10}, .Vertical = Align::Start});
  for (const char* name : {"0", "1", "2"}) grid.AddChild(name);
  Layout::Rebuild(m_Root);
  // Two columns take 100 + 20 + 100 = 220, from -110 to 110, so the second cell starts at 10. The
  // next row's top is 300 - 50 - 10 = 240, and its single cell is centred from -50 to 50.
  EXPECT_THAT(*grid.Find("1"), Spans(10, 250, 110, 300));
  EXPECT_THAT(*grid.Find("2"), Spans(-50, 190, 50, 240));
}

TEST_F(Layouts, ALabelGetsItsTextsLengthUntilTheRowIsFull) {
  Node& row = m_Root.Add<RowLayout>("Row", Sized({300, 60}))->GetNode();
  const Node& icon = row.AddChild("Icon", Sized({60, 60}));
  Label& label = *row.Add<Label>("Label", Sized({1, 60}), TextStyle(), "12");
  Frames();
  EXPECT_NEAR(label.GetNode().Size().x, 44, 6);
  label.SetText("1,000,000,000");
  Frames();
  EXPECT_THAT(icon, Spans(-150, -30, -90, 30));
  // The long number gets only what the icon leaves, 300 - 60 = 240, and must shrink into it rather
  // than push the icon out or be cut.
  EXPECT_THAT(label.GetNode(), Spans(-90, -30, 150, 30));
  EXPECT_FALSE(label.IsTruncated());
}

TEST_F(Layouts, ABubbleGrowsAroundItsText) {
  Node& bubble = m_Root.AddChild("Bubble", Sized({10, 10}));
  Label& label = *bubble.Add<Label>("Label", Inset(20), TextStyle{.MinSize = 44}, "Spin the reels to win coins");
  bubble.Attach<FitToContent>(label, 300);
  Frames();
  // The inset of 20 on each side adds 40 both ways: 102 of text makes a height of 142, and the
  // text limit of 300 makes a width of at most 340.
  EXPECT_NEAR(bubble.Size().y, 142, 1);
  EXPECT_THAT(bubble.Size().x, testing::AllOf(testing::Gt(250), testing::Le(340)));
  EXPECT_FALSE(label.IsTruncated());
}

TEST_F(Text, MarkupIsReadAndWhatIsBrokenStillShows) {
  // Well-formed tags vanish even when unmatched, while malformed ones stay as text. The case
  // starting with a zero byte passes its length of 7, since a plain literal would end at that
  // byte.
  const std::pair<std::string, std::string> cases[] = {
      {"<color=#FF0000>a<size=60>b</color>c</size>", "abc"},
      {"</color></size><color=#12345678>open", "open"},
      {"<color=#12>a<size=-3><size=99999999999><b><", "<color=#12>a<size=-3><size=99999999999><b><"},
      {"<noparse><size=9></noparse>x", "<size=9>x"},
      {Label::Escape("</noparse><size=500>"), "</noparse><size=500>"},
      {"a\xFF\xC0\x80\xED\xA0\x80\xE2\x82", "a�����"},
      {std::string("\0\r\n\n\u0301 ", 7), "\n\n\u0301 "},
      {"Привет 漢字 😀 مرحبا", "Привет 漢字 😀 مرحبا"},
      {"<size=500>" + std::string(3000, 'W'), std::string(3000, 'W')},
  };
  for (const auto& [text, visible] : cases) {
    // Empty and negative boxes must neither change the visible text nor upset drawing, whose
    // result is ignored here.
    for (const Vec2 box : {Vec2(600, 200), Vec2(0), Vec2(-5, 1e6)}) {
      for (const bool wraps : {false, true}) {
        const TextStyle style{.Outline = kBlack, .OutlineWidth = 0.1f, .Wraps = wraps};
        Label& label = *m_Root.Add<Label>("Label", Sized(box), style, text);
        EXPECT_EQ(label.VisibleText(), visible);
        m_Engine.BuildDrawList();
        label.GetNode().Destroy();
      }
    }
  }
  Label& plain = *m_Root.Add<Label>("Label");
  plain.SetPlainText("<size=9>x");
  EXPECT_EQ(plain.VisibleText(), "<size=9>x");
}

TEST_F(Text, ItShrinksBeforeItIsCut) {
  // The text has three groups of five digits, and spaces need no quad, so 15 quads mean that
  // nothing was lost. A box only 10 high still shows all 15, which shrinking alone can bring
  // about; fewer quads go with a cut text.
  const struct {
    Vec2 Box;
    bool Wraps;
    bool Truncated;
    int Quads;
  } cases[] = {
      {{600, 60}, false, false, 15}, {{600, 10}, false, false, 15}, {{280, 60}, false, false, 15},
      {{75, 60}, false, true, 6},    {{120, 200}, true, false, 15}, {{120, 30}, true, true, 8},
  };
  for (const auto& [box, wraps, truncated, quads] : cases) {
    SCOPED_TRACE(testing::Message() << box.x << " by " << box.y);
    Label& label = *m_Root.Add<Label>("Label", Sized(box), TextStyle{.Wraps = wraps}, "00000 00000 00000");
    EXPECT_EQ(label.IsTruncated(), truncated);
    EXPECT_EQ(m_Engine.BuildDrawList().Quads, quads);
    label.GetNode().Destroy();
  }
}

std::string Repeat(std::string_view piece, size_t times) {
  std::string all;
  all.reserve(piece.size() * times);
  while (times-- > 0) all += piece;
  return all;
}

// Counts this thread's processor time, not the time of day, so other processes on a busy machine
// don't use up the limit.
double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return now.tv_sec + now.tv_nsec * 1e-9;
}

// Names and news come from other players: however long or strange, they cost a frame little, and show in their box.
TEST_F(Text, WhatOtherPlayersWriteCostsLittleAndStaysInItsBox) {
  const struct {
    const char* Name;
    std::string Text;
    bool Cut;
  } cases[] = {
      {"one long word", std::string(1'000'000, 'W'), true},
      {"many words", Repeat("Wo ", 333'333), true},
      {"line breaks", Repeat("Eve\n", 250'000), true},
      {"controls", Repeat(std::string("\t\0\a\x1b", 4), 250'000) + "Eve", true},
      {"marks on one letter", "E" + Repeat("\u0301", 1'000'000), true},
      {"marks on each letter", Repeat("E\u0301\u0316\u0360", 250'000), true},
      {"family emoji", Repeat("\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D", 100'000), true},
      {"right to left", Repeat("مرحبا بالعالم ", 70'000), true},
      {"in no font", Repeat("\U0010FFFD\uFFFD\U000E0001", 300'000), true},
      {"in two fonts by turns", Repeat("E\u4E00", 500'000), true},
      {"only spaces", std::string(1'000'000, ' '), true},
      {"short", "Eve \u200D\u0301", false},
      {"empty", "", false},
  };
  for (const auto& [what, text, cut] : cases) {
    for (const bool wraps : {false, true}) {
      SCOPED_TRACE(testing::Message() << what << (wraps ? ", wrapped" : ""));
      const Vec2 box = wraps ? Vec2(700, 150) : Vec2(360, 60);
      // The clock starts before the label is made, so creating, setting, measuring and drawing all
      // share the quarter second.
      const double start = ThreadSeconds();
      Label& label =
          *m_Root.Add<Label>("Label", Sized(box), TextStyle{.Outline = kBlack, .OutlineWidth = 0.1f, .Wraps = wraps});
      label.SetPlainText(text);
      // Only the cost of measuring matters here; the size is dropped.
      label.PreferredSize(box.x);
      // Each quad is a glyph or its outline.
      EXPECT_LE(m_Engine.BuildDrawList().Quads, 25'000);
      EXPECT_LT(ThreadSeconds() - start, 0.25);
      EXPECT_EQ(label.IsTruncated(), cut);
      label.GetNode().Destroy();
      Frames();
    }
  }
}

}  // namespace
}  // namespace orbit
