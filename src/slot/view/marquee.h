// A row of stars that ripples in the machine's display for as long as the result line is empty.
#pragma once

#include "ui/view.h"

namespace orbit {

class Marquee : public Component {
 public:
  explicit Marquee(const Label* line) : m_Line(line) {}

 private:
  void Build() override;
  void Update() override;

  const Label* m_Line;
  Node* m_Row = nullptr;
  std::vector<Node*> m_Stars;
  double m_Phase = 0;
};

}  // namespace orbit
