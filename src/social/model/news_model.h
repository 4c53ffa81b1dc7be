// One item of news about what another player did to this one.
#pragma once

#include <string>

#include "foundation/time_extensions.h"
#include "network/social_entities.h"

namespace orbit {

class INews {
 public:
  virtual ~INews() = default;

  virtual NewsType Type() const = 0;
  // The address of the sender's picture.
  virtual const std::string& Profile() const = 0;
  virtual const std::string& Sender() const = 0;
  // The coins that a raid took.
  virtual int64_t Value() const = 0;
  virtual DateTime SentTime() const = 0;
};

class NewsModel : public INews {
 public:
  // Throws for an item that cannot be read.
  explicit NewsModel(const NewsEntity& entity);

  // The same for an item whether it came with the feed or by push.
  const std::string& Id() const { return m_Id; }
  NewsType Type() const override { return m_Type; }
  const std::string& Profile() const override { return m_Profile; }
  const std::string& Sender() const override { return m_Sender; }
  int64_t Value() const override { return m_Value; }
  DateTime SentTime() const override { return m_SentTime; }

 private:
  std::string m_Id;
  NewsType m_Type;
  std::string m_Profile;
  std::string m_Sender;
  int64_t m_Value = 0;
  DateTime m_SentTime;
};

}  // namespace orbit
