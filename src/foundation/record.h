// The base of everything that is filled from a JSON object. Each field names its key where it is declared:
//
//   struct CardEntity : Record {
//     using Record::Record;
//     int Id = Key("cid");
//   };
#pragma once

#include "foundation/json_extensions.h"

namespace orbit {

class Record {
 public:
  using IsRecord = void;

  // Leaves every field at its default.
  Record() = default;
  explicit Record(const Json& source) : m_Source(&source) { detail::Members(source); }

 protected:
  struct Field {
    const Json* Value;

    template <class T>
    T As() const {
      return detail::As<T>(Value);
    }
    template <class T>
    operator T() const {
      return As<T>();
    }
  };

  // These are for initialising fields only: the source is gone once the record is built.
  Field Key(std::string_view key) const { return {m_Source ? detail::Member(*m_Source, key) : nullptr}; }
  template <class T>
  std::optional<T> OptionalKey(std::string_view key) const {
    return Key(key).As<std::optional<T>>();
  }
  template <class T>
  T KeyOr(std::string_view key, T otherwise) const {
    return OptionalKey<T>(key).value_or(std::move(otherwise));
  }

 private:
  const Json* m_Source = nullptr;
};

}  // namespace orbit
