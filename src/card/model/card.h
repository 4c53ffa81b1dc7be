// A card as the views read it.
#pragma once

#include <string>

#include "data/enums.h"

namespace orbit {

class ICard {
 public:
  virtual ~ICard() = default;

  virtual int Id() const = 0;
  virtual int Star() const = 0;
  virtual CardFrameType FrameType() const = 0;
  // A colour index, from 1.
  virtual int ColorType() const = 0;
  // The card's place in its collection.
  virtual int CollectionIndex() const = 0;
  virtual std::string Name() const = 0;
};

}  // namespace orbit
