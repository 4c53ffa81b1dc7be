/*
 * Builds a column of launcher buttons and two tester panels. AddButton gives each action a click
 * handler and a key, and polls that key every frame. LoadAssets fills the sprites that Sprites()
 * hands out.
 */
#include "cheat/view/temp_scene.h"

#include "app/services/scene_manager.h"
#include "engine/ui/keyboard.h"
#include "shop/view/advert_tester.h"
#include "shop/view/attribution_tester.h"
#include "ui/kit/kit.h"

namespace orbit {

static const RegisterScene<TempScene> kScene;

void TempScene::Build() {
  kit::Sky(GetNode());
  m_Content = &kit::Column(kit::SafeColumn(GetNode()), "Content", Stretched(), 40);
}

void TempScene::OnAwake() {
  AddButton("Entry", "Q", [] { SceneManager::Load("EntryScene"); });
  AddButton("Load Assets", "A", [this] { LoadAssets(); });
  m_Content->Add<AdvertTester>("AdvertTester", Sized({1000, 290}));
  m_Content->Add<AttributionTester>("AttributionTester", Sized({1000, 400}));
}

void TempScene::AddButton(std::string label, std::string key, std::function<void()> action) {
  ExpandButton* button = kit::Button(*m_Content, label, kit::Blue, Sized({640, 150}));
  button->SetText(std::move(label));
  button->OnClick().Subscribe(*this, action);

  // A press may be over before the frame looks at the keyboard.
  const auto wasPressed = std::make_shared<bool>();
  Input::OnKeyDown().Subscribe(*this, [=](std::string_view pressed) { *wasPressed |= pressed == key; });
  EveryFrame(*this, [=] {
    // The exchange comes first so that it clears the flag even while the key is held; the other
    // way round, a stale press would run the action once more after the release.
    if (std::exchange(*wasPressed, false) || Input::IsKeyHeld(key)) action();
  });
}

Task<> TempScene::LoadAssets() {
  // The old sprites go before the load starts, so Sprites() is empty until it completes.
  m_Sprites.clear();
  m_Sprites = co_await AssetAddressManager::LoadAssetsAsync<Sprite>("symbol");
}

}  // namespace orbit
