// The members of table rows that need the player's language.
#include "app/services/locale_manager.h"
#include "data/card_data.h"
#include "data/event_data.h"
#include "data/planet_data.h"

namespace orbit {

// The row stores no name: it is looked up again at each call from the prefix and the id.
std::string PlanetData::Name() const { return LocaleManager::GetWithPrefix("PLANET", Id); }

std::string CardData::Name() const { return LocaleManager::GetWithPrefix("CARD", Id); }

std::string CardCollectionData::Name() const { return LocaleManager::GetWithPrefix("COLLECTION", Id); }

// Here the row holds the whole text key, so no prefix or id goes into it.
std::string CardPackData::Name() const { return LocaleManager::Get(LocaleKey); }

std::string EventData::Name() const { return LocaleManager::Get(LocaleKey); }

std::string EventPackageData::TagString() const {
  // Tag 1 takes the first text and any other value, 0 included, the second; both get Percent.
  return LocaleManager::Get(Tag == 1 ? "UI_DESC_12026" : "UI_DESC_12090", Percent);
}

}  // namespace orbit
