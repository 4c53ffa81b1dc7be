#include "foundation/action_sequence.h"

namespace orbit {

void ActionSequence::Start(Callback<> onCompleted) {
  m_Completed = std::move(onCompleted);
  m_Index = -1;
  Next();
}

void ActionSequence::Next() {
  if (++m_Index >= std::ssize(m_Actions)) return m_Completed();
  const std::function<void()> action = m_Actions[m_Index];  // The step may clear the list.
  action();
}

}  // namespace orbit
