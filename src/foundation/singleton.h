// Base of the plain managers: one instance, made on first use and kept for the whole run.
#pragma once

#include <memory>

#include "engine/core/owner.h"

namespace orbit {

template <class T>
class Singleton : public Owner {
 public:
  virtual ~Singleton() = default;

  // When OnAwake throws, so does this, and the next call tries again.
  static T& Instance() {
    // The language takes a lock of this class's own around the initialisation.
    static T& instance = *Create();
    return instance;
  }

  void Initialize() { OnInitialize(); }

 protected:
  Singleton() = default;

  // Set-up that needs nothing but the manager itself. It must not read its own class's Instance.
  virtual void OnAwake() {}
  // Set-up that needs other managers or loaded data.
  virtual void OnInitialize() {}

 private:
  static T* Create() {
    std::unique_ptr<T> instance(new T);
    static_cast<Singleton&>(*instance).OnAwake();
    return instance.release();
  }
};

}  // namespace orbit
