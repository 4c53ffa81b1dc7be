/*
 * Builds the celebration screen and fills it from the planet when it starts. The planet must be
 * set before then, because OnStart reads it without a check. The music or effect under way is
 * stopped after three seconds, or sooner by the Next button.
 */
#include "planet/view/planet_complete_panel.h"

#include "account/model/facebook_manager.h"
#include "app/services/game_manager.h"
#include "planet/model/planet_model.h"
#include "planet/view/planet_kit.h"
#include "planet/view/planet_object.h"

namespace orbit {

static const RegisterPanel<PlanetCompletePanel> kTemplate;

void PlanetCompletePanel::Build() {
  Node& page = kit::Page(*this);
  kit::Rays(page, Centered({0, -30}, {1700, 1700}));
  m_PlanetObject = kit::Globe(page, {0, -30}, 0.9f);
  page.Add<ParticleSystem>("Twinkles", Sized({1000, 1100}), kit::Twinkles());
  m_Title = kit::Banner(page);
  m_Name = kit::Text(page, "Name", kit::Prize.Sized(84), Centered({0, -520}, {940, 120}));
  m_Brag = kit::Button(page, "Brag", kit::Blue, Centered({-240, -720}, {440, 150}));
  m_Next = kit::Button(page, "Next", kit::Green, Centered({240, -720}, {440, 150}));
  kit::ThrowConfetti(page);
}

void PlanetCompletePanel::OnStart() {
  PlaySound("sfx_planet_clear1");
  After(*this, 3, [] { AudioManager::Instance().Stop(); });
  m_Title->SetText(LocaleManager::Get("UI_TITLE_11113"));
  m_Name->SetText(Planet->Name());
  // The load is not awaited, so the texts and buttons are ready before the globe appears.
  m_PlanetObject->Load(Planet, true);

  m_Brag->SetActive(GameManager::Instance().PlatformType() == PlatformType::FACEBOOK);
  m_Brag->SetText(LocaleManager::Get("UI_BT_13016"));
  // The link is asked for at the tap, not when the screen opens.
  OnTap(m_Brag, *this, [this] { FacebookManager::ShareLink(Planet->ShareUrl()); });

  // The two buttons stand at -240 and 240. When Brag is hidden, Next moves to the middle, so this
  // must come after Brag's state has been set.
  if (!m_Brag->IsActive()) m_Next->GetNode().SetX(0);
  m_Next->SetText(LocaleManager::Get("UI_BT_13019"));
  m_Next->OnClick().Subscribe(*this, [this] {
    // Stopping comes before the button sound, which it could otherwise cut off.
    AudioManager::Instance().Stop();
    PlayButtonSound();
    Close();
  });
}

}  // namespace orbit
