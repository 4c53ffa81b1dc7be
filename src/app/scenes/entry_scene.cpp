/*
 * Shows an empty sky while the services start one after another, then loads the title.
 * StartServices suspends at each co_await, so the order of its lines is the order of the start.
 */
#include "app/scenes/entry_scene.h"

#include "account/model/apple_manager.h"
#include "account/model/cloud_messaging_manager.h"
#include "account/model/google_play_manager.h"
#include "app/scenes/title_scene.h"
#include "app/services/game_manager.h"
#include "app/services/input_manager.h"
#include "app/services/scene_manager.h"
#include "engine/render/screen.h"
#include "shop/model/advert_manager.h"
#include "shop/model/attribution_manager.h"
#include "shop/model/offer_wall_manager.h"
#include "ui/kit/kit.h"

namespace orbit {

static const RegisterScene<EntryScene> kScene;

void EntryScene::Build() { kit::Sky(GetNode()); }

void EntryScene::OnAwake() { AttributionManager::Instance().EnterLog(eEnterLogType::FirstOpen); }

Task<> EntryScene::StartServices() {
  Screen::SetVerticalSync(false);
  Screen::SetTargetFrameRate(60);
  InputManager::Instance().SetActive(true);
  // The title's first request asks for information about this server, so it has to be set before
  // that scene loads.
  GameManager::Instance().SetServer(ServerSettings());

  AudioManager& audio = AudioManager::Instance();
  co_await audio.LoadAudios();
  co_await LoadingIndicator::Load();
  // Two tracks share the name "MAIN", by which the title scene plays its music.
  audio.Add("MAIN", "bgm_main");
  audio.Add("MAIN", "bgm_main2");
  audio.Add("ATTACK", "bgm_attack");

  GooglePlayManager::Instance().Initialize();
  AdvertManager::Instance().Initialize();
  AppleManager::Instance().Initialize();
  OfferWallManager::Instance().Initialize();
  co_await CloudMessagingManager::Instance().Initialize();
  SceneManager::Load<TitleScene>();
}

}  // namespace orbit
