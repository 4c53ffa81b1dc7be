/*
 * Keeps a row of part slots in step with one planet and plays the effects of its upgrades. Set
 * binds each slot to a part, and from then on the part's signals and watched values drive the
 * slot. When a part reaches its top grade, PlayCompletion starts the particles, and their end
 * calls EndCompletion, which opens the completion panel if the whole planet is built.
 */
#include "planet/view/ui_planet_part.h"

#include "app/services/scene_manager.h"
#include "planet/model/planet_model.h"
#include "planet/view/laboratory_popup.h"
#include "planet/view/planet_complete_panel.h"
#include "planet/view/planet_kit.h"
#include "planet/view/planet_part_state_view.h"
#include "planet/view/planet_upgrade_popup.h"
#include "shop/model/attribution_manager.h"
#include "slot/model/user_manager.h"

namespace orbit {

void UIPlanetPart::Build() {
  m_Popup = GetNode().Add<PlanetUpgradePopup>("Popup");
  m_Tray = &kit::Picture(GetNode(), "Slots", "ui/frame", AtBottom(182, {1056, 324}))->GetNode();
  m_CompleteEffect = &kit::Rays(*m_Tray, Sized({460, 460}));
  for (int i = 0; i < kPartCount; ++i) {
    m_Slots.push_back(
        m_Tray->Add<PlanetPartStateView>(std::to_string(i + 1), Centered({PartColumnX(i), 38}, {184, 184})));
  }
  m_Laboratory = kit::IconButton(*m_Tray, "Laboratory", "ui/info", AtTop(-4, {62, 66}));
  m_CompleteParticle = m_Tray->Add<ParticleManager>("CompleteParticle", Sized({0, 0}), kit::Sparks());
  // The negative inset makes it reach 4000 beyond each edge of the strip, so that it also catches
  // taps outside the strip.
  m_Blocker = &GetNode().AddChild("Blocker", Inset(-4000));
  m_Blocker->SetCatchesPointer(true);
  m_Blocker->SetSorting(Sorting{SortingLayer::Popup});
}

void UIPlanetPart::Awake() {
  int index = 0;
  for (PlanetPartStateView* slot : m_Slots) {
    // Indices start at 1, matching the node names from Build and the numbers that Set passes to
    // Item.
    slot->Index = ++index;
    slot->OnClick().Subscribe(*this, [this] {
      PlayButtonSound();
      // Handed over at each tap, because the strip may have been given another planet since Awake.
      m_Popup->Planet = m_Planet;
      m_Popup->Open();
    });
  }
  OnTap(m_Laboratory, *this, [this] { Laboratory(); });
  for (Node* node : {m_Tray, m_CompleteEffect, m_Blocker}) node->SetActive(false);
  m_CompleteParticle->OnCompleted().Subscribe(*this, [this] { EndCompletion(); });
}

void UIPlanetPart::Set(std::shared_ptr<PlanetModel> planet) {
  if (!planet) return;
  // The slots are reused, so the old bindings must go first. Otherwise the last planet's parts
  // would go on changing them, and setting the same planet twice would play each upgrade twice.
  m_Subscriptions.Renew();
  m_Planet = std::move(planet);
  m_Tray->SetActive(!m_Planet->Parts().empty());
  for (PlanetPartStateView* slot : m_Slots) {
    const auto part = m_Planet->Item(slot->Index);
    // A slot whose number has no part on this planet is hidden and stays unbound.
    slot->SetActive(part != nullptr);
    if (part) Bind(*slot, part);
  }
}

void UIPlanetPart::Bind(PlanetPartStateView& slot, std::shared_ptr<PlanetPartModel> part) {
  const auto showReady = [&slot, part] {
    if (part->IsCompleted() || part->IsRepaired()) return;
    // Having exactly the price is enough: with a price of 500, 500 coins make the slot ready and
    // 499 do not.
    slot.SetIsReady(UserManager::Instance().Coin() >= part->UpgradePrice());
  };
  const auto showGrade = [&slot, part] {
    slot.SetMaximum(part->Count());
    slot.SetProgress(part->Grade());
  };
  showReady();
  showGrade();

  const Owner& owner = m_Subscriptions;
  part->OnUpgraded().Subscribe(owner, [this, &slot](bool isTop) { isTop ? PlayCompletion(slot) : slot.Upgrade(); });
  // Watches grade and count as a pair, so a change in either one redraws both.
  Watch(owner, [part] { return std::pair(part->Grade(), part->Count()); }, showGrade);
  Watch(owner, [part] { return part->IsRepaired(); }, [&slot](bool isBroken) { slot.SetIsRepaired(isBroken); });
  Watch(owner, [part] { return part->IsCompleted(); }, [&slot](bool isBuilt) { slot.SetIsCompleted(isBuilt); });
  Watch(owner, [part] { return part->PlanetId(); }, [&slot](int id) { slot.LoadIcon(id); });
  // A reply moves the coins before the part, so the coin signal alone would judge by the last grade's price.
  Watch(owner, [part] { return part->Price(); }, showReady);
  UserManager::Instance().OnCoinChanged().Subscribe(owner, showReady);
}

void UIPlanetPart::PlayCompletion(PlanetPartStateView& slot) {
  slot.Complete();
  // The slot, the particles and the rays are all children of the tray, so the position can be
  // copied as it is.
  m_CompleteParticle->GetNode().SetPosition(slot.GetNode().Position());
  m_CompleteParticle->Play();
  m_CompleteEffect->SetPosition(slot.GetNode().Position());
  m_CompleteEffect->SetActive(true);
  // Besides catching taps, the blocker's active state tells EndCompletion that this was the
  // planet's last part.
  m_Blocker->SetActive(m_Planet->IsCompleted());
}

Task<> UIPlanetPart::EndCompletion() {
  m_CompleteEffect->SetActive(false);
  if (!m_Blocker->IsActive()) co_return;
  AttributionManager::Instance().PlanetCompleatLog(m_Planet->AttributionKey());
  SceneManager::Instance().SetIsGUI(false);
  co_await PanelManager::Open<PlanetCompletePanel>({*this, [this](auto& panel) {
                                                      panel.Planet = m_Planet;
                                                      // Lifted only while the panel is being set up.
                                                      // Lifting it before the wait would let taps through
                                                      // to the strip.
                                                      m_Blocker->SetActive(false);
                                                    }});
  // Comes after the wait, so a listener can open its own panels without overlapping this one.
  m_Completed.Emit();
}

void UIPlanetPart::Laboratory() {
  // Its prices would be out of date after an upgrade there.
  m_Popup->Close();
  LaboratoryPopup::Show(m_Planet);
}

}  // namespace orbit
