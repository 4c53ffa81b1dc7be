// The pieces of layout that the events' windows share.
#pragma once

#include "event/model/event_settings.h"
#include "ui/view.h"

namespace orbit {

class NewRewardView;

// A ribbon with a text on it. It has the common art until ShowEventTitle gives it an event's.
ComponentGroup* AddEventTitle(Node& parent, const Placement& placement);
void ShowEventTitle(ComponentGroup& title, const std::string& name, const EventSettings* settings);

// Scales a filled row of reward views so that those shown take up `width`, or less when `maxScale` is reached.
void FitRewardRow(const std::vector<NewRewardView*>& views, float width, float maxScale = 1);

}  // namespace orbit
