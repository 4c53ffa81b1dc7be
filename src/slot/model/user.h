// A player as lists and panels read it.
#pragma once

#include <cstdint>
#include <string>

namespace orbit {

class IUser {
 public:
  virtual ~IUser() = default;

  virtual int UserId() const = 0;
  virtual const std::string& UserName() const = 0;
  virtual int Level() const = 0;
  // The address of the player's picture.
  virtual const std::string& ProfilePath() const = 0;
  virtual int Star() const = 0;
  virtual int64_t Coin() const = 0;
};

}  // namespace orbit
