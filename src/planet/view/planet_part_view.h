// The four ways in which a part shows on its planet. Each is either unbuilt or complete; no grade between is drawn.
#pragma once

#include "engine/motion/skeleton.h"
#include "engine/ui/image.h"
#include "planet/view/character_settings.h"

namespace orbit {

class PlanetPartView : public Component {
 public:
  virtual void Set(bool isCompleted) = 0;
  // Set(true) with the completion animation.
  virtual void Complete() = 0;
  // For a planet that only stands in a list.
  virtual void Preview(bool isCompleted) = 0;
};

// Pieces that stand on the globe, and exchange one picture for another when they are built.
class PlanetPartSpriteView : public PlanetPartView {
 public:
  explicit PlanetPartSpriteView(const PlanetPartDescription& part) : m_Pieces(part.Pieces) {}

  void Set(bool isCompleted) override;
  void Complete() override { Set(true); }
  void Preview(bool isCompleted) override { Set(isCompleted); }

 protected:
  void Build() override;

  std::vector<Image*> m_Renderers;

 private:
  std::vector<PlanetPieceDescription> m_Pieces;
};

// Pieces that drift in space around the globe.
class PlanetPartParticleView : public PlanetPartSpriteView {
 public:
  using PlanetPartSpriteView::PlanetPartSpriteView;

 private:
  void Build() override;
};

// One piece that springs out of the ground when it is built.
class PlanetPartBuildingView : public PlanetPartView {
 public:
  explicit PlanetPartBuildingView(const PlanetPartDescription& part) : m_Piece(part.Pieces.at(0)) {}

  void Set(bool isCompleted) override;
  void Complete() override;
  void Preview(bool isCompleted) override { isCompleted ? Complete() : Set(false); }

 private:
  void Build() override;

  PlanetPieceDescription m_Piece;
  Skeleton* m_Skeleton = nullptr;
};

// The resident, who walks to and fro along the globe and stops now and then to do something.
class PlanetPartCharacterView : public PlanetPartView {
 public:
  explicit PlanetPartCharacterView(const PlanetPartDescription& part) : m_Settings(part) {}

  void Set(bool isCompleted) override;
  void Complete() override;
  void Preview(bool isCompleted) override;

 private:
  void Build() override;
  void Awake() override;
  void Update() override;
  void Show(bool isShown, bool isMoving);
  void StartActionTimer();
  void StopActionTimer();

  CharacterSettings m_Settings;
  Skeleton* m_Skeleton = nullptr;
  std::vector<std::string> m_Actions;
  Scope m_ActionTimer{*this};
  bool m_IsTimerRunning = false;
  bool m_IsMoving = false;
};

}  // namespace orbit
