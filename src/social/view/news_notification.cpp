/*
 * Shows news as a banner that slides in, waits and slides out. ConnectBanners opens one when it is
 * due, and Hide releases it and runs the callback, which requests the next. When a window takes
 * the focus, the connection is switched off and a banner in place is removed.
 */
#include "social/view/news_notification.h"

#include "social/model/news_manager.h"
#include "social/view/news_cell_view.h"
#include "ui/kit/kit.h"
#include "ui/windows/panel_manager.h"

namespace orbit {
namespace {

bool g_Exists = false;
Ref<NewsNotification> g_Instance;
Callback<> g_OnCompleted;

}  // namespace

static const RegisterTemplate<NewsNotification> kTemplate;

void NewsManager::ConnectBanners() {
  static Scope connection(*this);
  OnBannerDue().Subscribe(connection.Renew(), [this] {
    // Existence is tested before TakeBanner, as Show would drop an item taken while a banner is
    // up.
    if (!NewsNotification::Exists()) NewsNotification::Show(TakeBanner(), {*this, [this] { RequestBanner(); }});
  });
  PanelManager::OnFocusChanged().Subscribe(connection, [this](bool isFocused) {
    SetConnected(!isFocused);
    if (isFocused) NewsNotification::Hide();
  });
}

Task<> NewsNotification::Show(std::shared_ptr<const INews> news, Callback<> onCompleted) {
  // The flag is set before the await, so a second Show during loading returns here although
  // g_Instance is still empty.
  if (std::exchange(g_Exists, true)) co_return;
  g_OnCompleted = std::move(onCompleted);
  g_Instance = co_await AssetAddressManager::InstantiateAsync<NewsNotification>("NewsNotification", nullptr);
  g_Instance->m_News->SetItem(news);
  // A window that opened meanwhile found no banner to remove.
  if (PanelManager::IsFocused()) Hide();
}

void NewsNotification::Hide() {
  if (!g_Instance) return;
  AssetAddressManager::ReleaseInstance(g_Instance->GetNode());
  g_Exists = false;
  // Cleared as it is taken and run after g_Exists is reset, because the callback may lead to
  // another Show, which stores a callback of its own.
  std::exchange(g_OnCompleted, {})();
}

bool NewsNotification::Exists() { return g_Exists; }

void NewsNotification::Build() {
  GetNode().SetSorting(Sorting{SortingLayer::Notice, 50});
  // Upside down, so that a greater y is further down the screen; the content is then turned upright again.
  Node& top = kit::SafeColumn(GetNode()).AddChild("Top", AtTop(0, {0, 0}));
  top.SetScale({1, -1});
  m_Content = &top.AddChild("Content", Sized({1000, 204}).WithPivot(kTop));
  m_Content->SetScale({1, -1});
  m_Content->Attach<Image>("ui/tile_violet");
  m_News = m_Content->Add<NewsCellView>("News", Stretched({24, 30, 24, 20}), false);
}

void NewsNotification::Start() {
  // The banner is 204 high and hangs from its top, so at -230 its lower edge is still 26 above the
  // column.
  m_Content->SetY(-230);
  Sequence(*this)
      .Append(tween::MoveY(*m_Content, 50, 0.3))
      .AppendInterval(2)
      .Append(tween::MoveY(*m_Content, -250, 0.3))
      .OnComplete({*this, [] { Hide(); }});
}

}  // namespace orbit
