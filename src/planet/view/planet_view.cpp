/*
 * Draws a planet as a halo, a globe and its parts, and passes previews on to the part views. Build
 * adds a view and a target for each part together, so one index finds both.
 */
#include "planet/view/planet_view.h"

#include "foundation/collections.h"
#include "planet/view/planet_part_view.h"

namespace orbit {
namespace {

PlanetPartView* AttachPartView(Node& node, const PlanetPartDescription& part) {
  if (part.Kind == "Particle") return node.Attach<PlanetPartParticleView>(part);
  if (part.Kind == "Sprite") return node.Attach<PlanetPartSpriteView>(part);
  if (part.Kind == "Building") return node.Attach<PlanetPartBuildingView>(part);
  if (part.Kind == "Character") return node.Attach<PlanetPartCharacterView>(part);
  // An unknown kind ends the build, so no null enters m_Views, which Preview walks without a
  // check.
  throw std::runtime_error("No part view is of the kind " + part.Kind);
}

}  // namespace

void PlanetView::Build() {
  const Sprite halo(m_Description.Halo), globe(m_Description.Globe);
  GetNode().Add<Image>("Halo", Sized(halo.Size()), halo);
  GetNode().Add<Image>("Globe", Sized(globe.Size()), globe);
  for (const PlanetPartDescription& part : m_Description.Parts) {
    // Names count from 1 but Item and Target from 0: Part1 is Item(0).
    Node& node = GetNode().AddChild("Part" + std::to_string(m_Views.size() + 1), Sized({0, 0}));
    m_Views.push_back(AttachPartView(node, part));
    m_Targets.push_back(&node.AddChild("Target", Centered(part.Target, {0, 0})));
  }
}

PlanetPartView* PlanetView::Item(int index) const { return Find(m_Views, index); }

Node* PlanetView::Target(int index) const { return Find(m_Targets, index); }

void PlanetView::Preview(bool isCompleted) {
  for (PlanetPartView* view : m_Views) view->Preview(isCompleted);
}

void PlanetView::HideStones() {
  // Switches off the first view as a whole. A later Set or Preview changes only what lies inside
  // it, so the stones stay hidden.
  if (PlanetPartView* stones = Item(0)) stones->SetActive(false);
}

}  // namespace orbit
