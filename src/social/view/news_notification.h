// The banner that slides in at the top of the screen when news is pushed. There is one at a time.
#pragma once

#include "social/model/news_model.h"
#include "ui/view.h"

namespace orbit {

class NewsCellView;

class NewsNotification : public Component {
 public:
  // Does nothing while a banner exists or is being created.
  static Task<> Show(std::shared_ptr<const INews> news, Callback<> onCompleted);
  // Removes the banner at once, and runs its callback.
  static void Hide();
  static bool Exists();

 private:
  void Build() override;
  void Start() override;

  Node* m_Content = nullptr;
  NewsCellView* m_News = nullptr;
};

}  // namespace orbit
