/*
 * Turns one news entity into a read-only item, splitting its Variable text at '|' into a sender
 * and an optional amount.
 */
#include "social/model/news_model.h"

#include <stdexcept>

#include "app/services/resources_manager.h"
#include "foundation/convert_extensions.h"

namespace orbit {

NewsModel::NewsModel(const NewsEntity& entity)
    : m_Type(entity.Type),
      m_Profile(ResourcesManager::Instance().GetProfile(entity)),
      m_SentTime(ToDateTime(entity.Time)) {
  const std::vector<std::string> pieces = Split(entity.Variable, '|');
  m_Sender = pieces[0];
  // "Ann|500" gives the value 500; "Ann" alone leaves it at 0.
  if (pieces.size() == 2) {
    const auto value = ParseInt64(pieces[1]);
    if (!value) throw std::runtime_error("The amount is not a number");
    m_Value = *value;
  }
  m_Id = fmt::format("{}_{}_{}", m_Sender, EnumName(m_Type), entity.Time);
}

}  // namespace orbit
