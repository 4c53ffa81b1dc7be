// The event that sells one package, up to its purchase limit.
#pragma once

#include "event/model/event_model.h"
#include "event/model/package_offer.h"

namespace orbit {

class EventNormalPackageModel : public EventModel, public PackageOffer {
 public:
  // Throws when the event has no package, or the store does not sell it.
  explicit EventNormalPackageModel(const Row<EventData>& data);

  // It is on sale only while the server offers it, and starts disabled.
  bool IsCondition() const { return m_IsCondition; }
  bool IsSoldOut() const { return m_Progress.Value >= m_Progress.Max; }
  bool IsAvailable() const override { return m_IsEnabled && !IsSoldOut(); }

  void SetBought(int count) { m_Progress.Value = count; }
  // Offers it until `endTime`, in Unix seconds.
  void Enable(int64_t endTime);
  void Disable();
  // The package's button and popup are to go.
  const EventSignal& OnDisabled() const { return m_OnDisabled; }

 protected:
  std::string SettingsName() const override { return PackageId(); }

 private:
  EventNormalPackageModel(const Row<EventData>& data, const Row<EventNormalPackageData>& package);

  bool m_IsCondition;
  bool m_IsEnabled;
  EventSignal m_OnDisabled;
};

}  // namespace orbit
