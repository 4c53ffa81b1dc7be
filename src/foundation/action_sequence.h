// A list of steps run one after another, in which each step says when it is done by calling Next.
#pragma once

#include <vector>

#include "engine/core/owner.h"

namespace orbit {

class ActionSequence {
 public:
  void Clear() { m_Actions.clear(); }
  void Add(std::function<void()> action) { m_Actions.push_back(std::move(action)); }

  void Start(Callback<> onCompleted);
  // Runs the next step or, past the last, the completion action.
  void Next();

 private:
  int m_Index = -1;
  std::vector<std::function<void()>> m_Actions;
  Callback<> m_Completed;
};

}  // namespace orbit
