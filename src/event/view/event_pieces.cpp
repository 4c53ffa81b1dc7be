/*
 * Holds the title ribbon and the scaling of reward rows.
 */
#include "event/view/event_pieces.h"

#include "slot/view/reward_view.h"
#include "ui/kit/kit.h"

namespace orbit {

ComponentGroup* AddEventTitle(Node& parent, const Placement& placement) {
  Node& title = parent.AddChild("Title", placement);
  const Vec2 size = title.Size();
  Tagged(kit::Picture(title, "Image", "ui/ribbon", Stretched()));
  // Follows the ribbon's height: at 180 the font is 75.6 and the text sits 18 above the centre.
  kit::Text(title, "Label", kit::Heading.Sized(size.y * 0.42f),
            Centered({0, size.y * 0.1f}, size * Vec2{0.76f, 0.62f}));
  return title.Attach<ComponentGroup>();
}

void ShowEventTitle(ComponentGroup& title, const std::string& name, const EventSettings* settings) {
  title.SetActive(true);
  title.SetText(name);
  // Without settings or a title in them, the ribbon keeps its present art.
  if (settings && settings->Title) title.SetValue("Image", settings->Title);
}

// The list must not be empty, and its views must share one parent.
void FitRewardRow(const std::vector<NewRewardView*>& views, float width, float maxScale) {
  Node& row = *views.front()->GetNode().Parent();
  const float shown = std::ranges::count_if(views, &Component::IsActive);
  // For four views in a row of 1248 fitted to 960, four shown give 0.77; two give 1.54, cut to
  // maxScale. None shown gives 1.
  row.SetScale(shown > 0 ? std::min(width * views.size() / (shown * row.Size().x), maxScale) : 1);
}

}  // namespace orbit
