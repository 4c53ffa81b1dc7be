/*
 * Ties an event to its package row and lets the server switch the offer on, with a new end, or
 * off.
 */
#include "event/model/event_normal_package_model.h"

#include <stdexcept>

#include "data/asset_data_manager.h"

namespace orbit {

namespace {

Row<EventNormalPackageData> GetPackage(int eventId) {
  auto row = AssetDataManager::GetData<EventNormalPackageData>([=](const auto& row) { return row.EventId == eventId; });
  if (!row) throw std::runtime_error(fmt::format("EventPackageData not found: {}", eventId));
  return row;
}

}  // namespace

// Finds the row first, because the base PackageOffer is built from it; a missing row throws and no
// event is made.
EventNormalPackageModel::EventNormalPackageModel(const Row<EventData>& data)
    : EventNormalPackageModel(data, GetPackage(data->Id)) {}

// A package with a condition starts disabled and waits for Enable.
EventNormalPackageModel::EventNormalPackageModel(const Row<EventData>& data, const Row<EventNormalPackageData>& package)
    : EventModel(data), PackageOffer(package), m_IsCondition(package->Condition != 0), m_IsEnabled(!m_IsCondition) {}

void EventNormalPackageModel::Enable(int64_t endTime) {
  m_IsEnabled = true;
  SetEnd(endTime);
}

void EventNormalPackageModel::Disable() {
  m_IsEnabled = false;
  m_OnDisabled.Emit(shared_from_this());
}

}  // namespace orbit
