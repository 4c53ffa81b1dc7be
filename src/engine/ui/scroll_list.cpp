// How a list measures its contents and moves through them. Its views are managed in scroll_list_cells.cpp.
#include "engine/ui/scroll_list.h"

#include <algorithm>

#include "engine/core/time.h"

namespace orbit {
namespace {

constexpr float kWheelDistance = 220;
constexpr float kWheelSeconds = 0.18f;

}  // namespace

ScrollList::ScrollList(const ScrollOptions& options) : m_Options(options) {}

// It moves with the watchers, so that a jump ends even in a hidden list, and is filled once its size is settled.
void ScrollList::Build() {
  PointerHandler::Build();
  m_Content = &GetNode().AddChild("Content");
  m_Content->SetClips(true);
  EveryFrame(*this, [this] { Move(); });
  RequestUpdates(Phase::Layout);
}

void ScrollList::SetSource(const Owner& owner, Source source) {
  m_SourceOwner = owner.Lifetime();
  m_Source = std::make_shared<const Source>(std::move(source));
  // Zero is a pending reload to the start, not the lack of one. The next Refresh carries it out.
  m_PendingReload = 0;
}

void ScrollList::Reload(float normalizedPosition) {
  m_PendingReload = normalizedPosition > 0 ? std::min(normalizedPosition, 1.f) : 0;
  Refresh();
  EndJump();
}

void ScrollList::Update() { Refresh(); }

// What the source and the listeners ask of the list from inside is done when they have returned.
void ScrollList::Refresh() {
  // A call from inside a callback returns here, and the loop below picks up the reload it asked
  // for.
  if (m_Refreshing || !IsAlive()) return;
  m_Refreshing = true;
  do {
    Log::Guarded([this] {
      if (m_PendingReload) {
        const float normalized = *std::exchange(m_PendingReload, std::nullopt);
        // The old cells go while their indices still fit the old starts, and the glide needs the
        // limit that Measure sets.
        RecycleAll();
        Measure();
        m_Scroller.GlideTo(normalized * m_Scroller.Limit());
      }
      FitRange();
      ShowCellsInSight();
    });
  } while (m_PendingReload && IsAlive());
  m_Refreshing = false;
  if (IsAlive() && std::exchange(m_ToldPosition, ScrollPosition()) != ScrollPosition()) m_Scrolled.Emit(m_ToldPosition);
}

void ScrollList::Measure() {
  // With padding 10, spacing 5 and sizes 100 and 50, the starts become 10, 115 and 170. The last
  // marks where a third cell would begin, and gives EndOf(1) = 165.
  m_Starts.assign(1, m_Options.Padding);
  // Holds on to the source, as Count or Size may replace it while it runs.
  const std::shared_ptr<const Source> source = m_Source;
  const int count = m_SourceOwner.IsAlive() ? source->Count() : 0;
  for (int i = 0; i < count; ++i)
    m_Starts.push_back(m_Starts.back() + std::max(0.f, source->Size(i)) + m_Options.Spacing);
  // FitRange yields no negative length, so this keeps it from returning early.
  m_ViewLength = -1;
  FitRange();
}

void ScrollList::FitRange(float shift) {
  const float length = std::max(0.f, GetNode().Size()[IsVertical() ? 1 : 0] - m_InsetStart - m_InsetEnd);
  if (std::exchange(m_ViewLength, length) == length && shift == 0) return;
  // Takes off the spacing after the last cell and adds the end padding. Starts that end in 170,
  // with spacing 5 and padding 10, give a length of 175, so a view of 100 has a limit of 75.
  m_Scroller.SetRange(m_Starts.back() - m_Options.Spacing + m_Options.Padding - length, length, shift);
}

void ScrollList::SetInsets(float start, float end) {
  if (start == m_InsetStart && end == m_InsetEnd) return;
  // If the start inset grows from 0 to 40, the position is moved on by 40 as well, which holds the
  // cells still on screen unless the range stops it.
  const float shift = start - std::exchange(m_InsetStart, start);
  m_InsetEnd = end;
  m_Content->Place(IsVertical() ? Stretched({.Bottom = end, .Top = start}) : Stretched({.Left = start, .Right = end}));
  FitRange(shift);
  m_Shown.reset();
  Refresh();
}

float ScrollList::ScrollPosition() const { return static_cast<float>(m_Scroller.Position()); }

float ScrollList::NormalizedPosition() const {
  return m_Scroller.Limit() > 0 ? std::clamp(m_Scroller.Position() / m_Scroller.Limit(), 0.0, 1.0) : 0;
}

int ScrollList::StartDataIndex() const { return m_Active.empty() ? IndexAt(m_Scroller.Position()) : m_First; }

int ScrollList::EndDataIndex() const { return StartDataIndex() + std::max(0, static_cast<int>(m_Active.size()) - 1); }

int ScrollList::DataIndexAt(float position) const { return IndexAt(position); }

int ScrollList::IndexAt(double position) const {
  // Finds the last start at or before the position. With starts 10, 115 and 170, position 120
  // gives cell 1, 112 in the gap gives cell 0, and 5 gives -1, clamped to 0.
  const auto after = std::ranges::upper_bound(m_Starts, position);
  return std::clamp(static_cast<int>(after - m_Starts.begin()) - 1, 0, std::max(0, Count() - 1));
}

Task<> ScrollList::JumpTo(int index, Jump jump) {
  // Taken now but resolved last, so whoever waits on it finds the new jump in place.
  const std::optional<Promise<>> earlier = std::exchange(m_Jump, std::nullopt);
  if (m_PendingReload) Refresh();
  FitRange();
  m_Scroller.GlideTo(JumpPosition(index, jump), jump.Seconds, jump.Easing);
  const Promise<> done;
  m_Scroller.IsGliding() ? void(m_Jump = done) : done.Resolve();
  Refresh();
  if (earlier) earlier->Resolve();
  return done.GetTask();
}

double ScrollList::JumpPosition(int index, const Jump& jump) const {
  if (Count() == 0) return 0;
  index = std::clamp(index, 0, Count() - 1);
  double start = m_Starts[index], end = EndOf(index);
  if (jump.UseSpacing) {
    // With starts 10, 115 and 170, spacing 5 and padding 10, cell 1 widens from 115..165 to
    // 110..175. Both offsets at 1 in a view of 100 then give 75.
    start -= index == 0 ? m_Options.Padding : m_Options.Spacing;
    end += index == Count() - 1 ? m_Options.Padding : m_Options.Spacing;
  }
  return std::lerp(start, end, double{jump.CellOffset}) - jump.ScrollerOffset * m_ViewLength;
}

void ScrollList::EndJump() {
  // Emptied before resolving, so that the waiter may start a new jump.
  if (const auto jump = std::exchange(m_Jump, std::nullopt)) jump->Resolve();
}

void ScrollList::Move() {
  m_Scroller.Advance(Time::Delta());
  if (!m_Jump || m_Scroller.IsGliding()) return;
  // Whoever waits for the jump expects to find its cell.
  const std::optional<Promise<>> jump = std::exchange(m_Jump, std::nullopt);
  Refresh();
  jump->Resolve();
}

void ScrollList::SetScrollable(bool scrollable) {
  m_Scrollable = scrollable;
  if (!scrollable) m_Scroller.Release();
}

void ScrollList::OnDisable() { m_Scroller.Release(); }

bool ScrollList::InterceptsPress() const { return m_Scrollable && m_Scroller.IsFlung(); }

// TakesPress stays false in this class, so the press that arrives here is one that InterceptsPress
// claimed, and grabbing stops the fling.
void ScrollList::OnPointerDown(const PointerEvent&) { m_Scroller.Grab(); }

void ScrollList::OnPointerUp(const PointerEvent&, bool) { m_Scroller.Release(); }

bool ScrollList::TakesDrag(const PointerEvent& event) const {
  const Vec2 travel = glm::abs(event.Position - event.PressPosition);
  // An exact diagonal counts as vertical, so of two crossed scrollable lists just one takes the
  // drag.
  return m_Scrollable && (travel.y >= travel.x) == IsVertical();
}

void ScrollList::OnBeginDrag(const PointerEvent&) {
  m_Scroller.Grab();
  EndJump();
}

void ScrollList::OnDrag(const PointerEvent& event) {
  const Vec2 moved = GetNode().World().Inverse().Direction(event.Delta);
  m_Scroller.Drag(IsVertical() ? moved.y : -moved.x);
}

void ScrollList::OnEndDrag(const PointerEvent&) { m_Scroller.Release(); }

bool ScrollList::OnWheel(float notches) {
  if (!m_Scrollable || m_Scroller.Limit() <= 0 || m_Scroller.IsHeld()) return false;
  // A wheel turn drops the rest of a jump. Otherwise it counts from the destination, so that quick
  // notches add up.
  const double from = m_Jump ? m_Scroller.Position() : m_Scroller.Destination();
  m_Scroller.GlideTo(from - notches * kWheelDistance, kWheelSeconds);
  EndJump();
  return true;
}

}  // namespace orbit
