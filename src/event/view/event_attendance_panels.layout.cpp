/*
 * Builds the two attendance pages on a common frame. BuildPage makes the page, its touch area and
 * the board with its title, and returns the paper. Each panel then adds its own top part and the
 * seven days from AddDays. The effect view is added to the page last, after the board.
 */
#include "event/view/event_attendance_panels.h"
#include "event/view/event_attendance_fx_views.h"
#include "event/view/event_attendance_views.h"
#include "event/view/event_pieces.h"
#include "ui/kit/kit.h"

namespace orbit {

static const RegisterPanel<EventDailyRewardPanel> kDailyTemplate;
static const RegisterPanel<EventRewardCalendarPanel> kCalendarTemplate;

Node& EventAttendancePanel::BuildPage() {
  Node& page = kit::Page(*this, kit::Backdrop::Dim);
  // Has to be a direct child of the page, because Page() finds the page as its parent.
  m_Touch = kit::Touch(page);
  Node& paper = kit::Board(page, "Board", Centered({0, 0}, {1000, 1480}));
  m_Title = AddEventTitle(*paper.Parent(), AtTop(0, {936, 180}));
  return paper;
}

// Two rows of three, and the last day across the foot.
EventAttendancePanel::DayViews EventAttendancePanel::AddDays(Node& paper, std::string name) {
  constexpr Vec2 kDay{292, 290};
  constexpr Vec2 kPitch{302, 298};
  Node& grid = paper.AddChild(std::move(name), AcrossBottom(460, 890));
  DayViews views;
  for (int index = 0; index < 7; ++index) {
    // Index 0 lies at (-302, 298) and index 5 at (302, 0). Index 6 is 292 + 2 * 302 = 896 wide, as
    // much as three days with their gaps.
    const Placement placement = index < 6 ? Centered(Vec2(index % 3 - 1, 1 - index / 3) * kPitch, kDay)
                                          : Centered({0, -kPitch.y}, {kDay.x + 2 * kPitch.x, kDay.y});
    views.push_back(grid.Add<EventAttendanceItemView>(std::to_string(index), placement));
  }
  return views;
}

void EventDailyRewardPanel::Build() {
  Node& paper = BuildPage();
  m_Banner = kit::Picture(paper, "Banner", {}, AtTop(274, {840, 420}));
  m_Views = AddDays(paper, "Views");
  m_FxView = Page().Add<EventAttendanceFxView>("FxView");
}

void EventRewardCalendarPanel::Build() {
  Node& paper = BuildPage();
  Node& stage = kit::Picture(paper, "Stage", "ui/round", AtTop(284, {884, 380}), kit::Indigo)->GetNode();
  kit::Picture(stage, "Calendar", "icon/calendar", AtLeft(90, {130, 130}, 60));
  Node& well = kit::Picture(stage, "Well", "ui/well", Centered({-30, -76}, {760, 60}))->GetNode();
  m_Gague = kit::Picture(well, "Gague", "ui/gauge_green", Inset(4));
  m_Gague->SetFill(Image::Fill::Right);
  // Has the gauge's inset, so that ShowSaveDays can place the marks by the gauge's width.
  Node& marks = well.AddChild("SaveViews", Inset(4));
  // Five is the limit of milestones shown; ShowSaveDays hides the views left over.
  for (int index = 0; index < 5; ++index) {
    m_SaveViews.push_back(marks.Add<EventAttendanceSaveView>(std::to_string(index), AtLeft(0, {160, 250}, 78)));
  }
  m_ComboViews = AddDays(paper, "ComboViews");
  m_FxView = Page().Add<EventRewardCalendarFxView>("FxView");
}

}  // namespace orbit
