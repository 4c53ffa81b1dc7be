/*
 * Takes the player from the title animation to the game or the tutorial. Run fetches the server's
 * information and the tables while the intro plays, then goes through policy, forced update, store
 * and resources in that order. It ends in SignIn with the known platform or, for a guest, in
 * ShowPlatforms, whose buttons lead through Choose to the same SignIn. Steps that the game cannot
 * do without go through Persist, while the store only gets a limited time.
 */
#include "app/scenes/title_scene.h"

#include "account/model/account_manager.h"
#include "account/model/cloud_messaging_manager.h"
#include "account/model/game_command.h"
#include "account/view/guest_popup.h"
#include "account/view/policy_popup.h"
#include "app/services/app_manager.h"
#include "app/services/game_manager.h"
#include "app/services/scene_manager.h"
#include "app/services/settings.h"
#include "data/asset_data_manager.h"
#include "event/model/event_manager.h"
#include "foundation/scene_object_extensions.h"
#include "network/network_exception.h"
#include "shop/model/attribution_manager.h"
#include "shop/model/iap_manager.h"
#include "shop/model/product_manager.h"
#include "slot/model/user_manager.h"
#include "ui/tutorial/tutorial_manager.h"
#include "ui/windows/panel_manager.h"
#include "ui/windows/system_popup.h"

namespace orbit {
namespace {

// The longest that LoadProducts holds up the title for the store.
constexpr double kStorePatienceSeconds = 10;

// A Task<> carries no result, so a failed load has to become an exception for Persist to notice it
// and try again.
Task<> LoadTables() {
  // The tables that the server does not have, or that cannot be read, are left out already; what is missing here never
  // reached us.
  if (!co_await AssetDataManager::Load()) throw TransportException("Some data tables could not be downloaded");
}

Task<> LoadResources() {
  // The download goes on in the background; whoever needs a part of it early waits for that part.
  if (co_await AssetAddressManager::GetDownloadSizeAsync("remote") > 0) {
    AssetAddressManager::DownloadDependenciesAsync("remote");
  }
  co_await LocaleManager::Preload();
}

}  // namespace

void TitleScene::OnAwake() { AttributionManager::Instance().EnterLog(eEnterLogType::Splash); }

void TitleScene::OnBack() { SystemPopup::ShowExit(); }

Task<> TitleScene::Run() {
  GameManager& game = GameManager::Instance();
  AudioManager::Instance().PlayMusic(1, "MAIN");
  m_Background->SetAnimation(0, "intro", false);
  // Queued behind the intro, so the animation's name turns to "idle" once the intro has played;
  // Run waits for that name below.
  m_Background->AddAnimation(0, "idle", true);
  m_Logo->SetActive(false);
  m_Loading->SetActive(false);
  m_Version->SetActive(false);
  // The taps are bound once, here. ShowPlatforms can run again after each failed sign-in, and it
  // changes only visibility and texts.
  for (const auto& [platform, button] : m_Platforms) {
    button->SetActive(false);
    OnTap(button, *this, [this, platform] { Choose(platform); });
  }
  // Before anything is awaited, so that a box which opens meanwhile keeps its place on the stack.
  PanelManager::Clear();

  co_await Persist([&game] { return GameCommand::GetServerInfo(game.Server()); });
  co_await Persist(LoadTables);
  // Loading overlaps with the intro: if it took longer, this wait ends at once; if it was quicker,
  // the logo still waits for the intro to finish.
  co_await Until(*this, [this] { return SkeletonAnimationExtensions::GetAnimationName(*m_Background, 0) == "idle"; });
  m_Logo->SetActive(true);
  m_Version->SetActive(true);
  m_Version->SetText(AppManager::Version());

  co_await CheckPolicy();
  // Ends Run whatever the player answers, so an outdated app does not get as far as signing in.
  if (game.IsAppUpdated()) co_return co_await ForceUpdate();
  co_await LoadProducts();
  co_await Persist(LoadResources);
  // A guest is offered the platforms again instead of being signed in without a question.
  if (game.PlatformType() == PlatformType::GUEST) co_return ShowPlatforms();
  co_await SignIn(game.PlatformType());
}

// Takes a function and not a task, because each try needs a new task: a step that fails twice and
// then succeeds is called three times.
Task<> TitleScene::Persist(std::function<Task<>()> step) {
  while (!co_await OrTellPlayer(step())) continue;
}

Task<> TitleScene::CheckPolicy() {
  if (GameManager::Instance().IsPolicy()) co_return;
  co_await PopupManager::Open<PolicyPopup>();
  AttributionManager::Instance().EnterLog(eEnterLogType::TurmsAgress);
  // Set only after the popup has closed, so that leaving the app while it is open does not count
  // as consent.
  GameManager::Instance().SetPolicy(true);
}

Task<> TitleScene::ForceUpdate() {
  const bool confirmed = co_await SystemPopup::Show({.Title = LocaleManager::Get("UI_TITLE_11102"),
                                                     .Message = LocaleManager::Get("UI_MSG_14006"),
                                                     .Confirm = LocaleManager::Get("UI_BT_13010"),
                                                     .CanClose = false});
  if (!confirmed) co_return;
  System::OpenUrl(GameManager::Instance().MarketUrl());
  System::Quit();
}

Task<> TitleScene::LoadProducts() {
  m_Loading->SetActive(true);
  m_Loading->SetText(LocaleManager::Get("TITLE_LOADING"));
  std::vector<std::string> ids = ProductManager::Instance().GetProducts();
  // The products of events join those of the shop, so that the store is asked for all of them in
  // one call.
  std::ranges::move(EventManager::Instance().GetProducts(), std::back_inserter(ids));
  // The game is playable without the store, so it does not wait for ever.
  const Task<> store = IAPManager::Instance().Initialize(ids);
  const double deadline = Time::Now() + kStorePatienceSeconds;
  // Ends at whichever comes first: if the wait begins at 100, it is over by 110 even when the
  // store is silent.
  co_await Until(*this, [&] { return store.IsEnded() || Time::Now() >= deadline; });
  if (!store.IsEnded()) Log::Error("The store does not answer");
  // Runs after the wait in both cases, whether the store has answered or not.
  ProductManager::Instance().Initialize();
}

Task<> TitleScene::Choose(PlatformType platform) {
  if (platform == PlatformType::GUEST) {
    const Ref<GuestPopup> choice = co_await PopupManager::Open<GuestPopup>();
    if (choice->IsCanceled()) co_return;
    // The guest popup can return another platform, so the choice made there replaces the button's.
    platform = choice->PlatformType();
  }
  co_await SignIn(platform);
}

Task<> TitleScene::SignIn(PlatformType platform) {
  if (!co_await AccountManager::Instance().SignIn(platform)) {
    LoadingIndicator::Hide();
    // Brings the buttons back, so that a failed sign-in can be tried again or made with another
    // platform.
    co_return ShowPlatforms();
  }
  AttributionManager::Instance().LoginLog(GameManager::Instance().PlatformType());
  CloudMessagingManager::Instance().SetAnalyticsUserId(UserManager::Instance().UserId());
  // The tutorial's CREATE_USER step loads GameScene itself, so this path must not load it as well.
  if (TutorialManager::IsActive()) co_return TutorialManager::Instance().Play(TutorialType::MAIN);
  SceneManager::Load("GameScene");
}

void TitleScene::ShowPlatforms() {
  using enum PlatformType;
  m_Loading->SetActive(false);
  // Google is offered only on Android and Apple only on iPhone; Facebook and guest are there on
  // both.
  m_Platforms[GOOGLE]->SetActive(Settings::Current().Platform == DevicePlatform::android);
  m_Platforms[APPLE]->SetActive(Settings::Current().Platform == DevicePlatform::iphone);
  for (const PlatformType platform : {GOOGLE, APPLE}) {
    const std::string name = PlatformTypeExtensions::Name(platform);
    m_Platforms[platform]->SetText(LocaleManager::Get("TITLE_SIGN_IN", name));
  }
  m_Platforms[FACEBOOK]->SetActive(true);
  m_Platforms[FACEBOOK]->SetText(LocaleManager::Get("UI_BT_13000"));
  m_Platforms[GUEST]->SetActive(true);
  m_Platforms[GUEST]->SetText(LocaleManager::Get("UI_BT_13003"));
}

}  // namespace orbit
