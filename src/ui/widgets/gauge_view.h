// A gauge in a dark well, with a label that reads "3/10".
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/ranges.h"

namespace orbit {

class GaugeView : public Component {
 public:
  // `fill` is one of the "ui/gauge_" sprites.
  explicit GaugeView(Sprite fill = "ui/gauge_green") : m_Fill(std::move(fill)) {}

  // A maximum of 0 leaves it empty.
  void SetValue(int64_t current, int64_t maximum);
  void SetValue(const Progress& progress) { SetValue(progress.Value, progress.Max); }

  // For a view that words or animates the gauge in its own way.
  Image& GetImage() const { return *m_Image; }
  Label& GetLabel() const { return *m_Label; }

 private:
  void Build() override;

  Sprite m_Fill;
  Image* m_Image = nullptr;
  Label* m_Label = nullptr;
};

}  // namespace orbit
