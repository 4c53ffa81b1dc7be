/*
 * Creates the nodes of the part views and defines the clips they play. A piece becomes two nodes:
 * a footing that carries its position, angle and scale, and a picture standing on it. Clips
 * animate the picture, while walking and drifting move the footing, so neither overwrites the
 * other. Pieces start hidden and wait for Set, Complete or Preview.
 */
#include "planet/view/planet_part_view.h"
#include "ui/kit/kit.h"

namespace orbit {
namespace {

// A point on the ground, turned and scaled as the piece is.
Node& Footing(Node& parent, std::string name, const PlanetPieceDescription& piece) {
  Node& footing = parent.AddChild(std::move(name), Centered(piece.Position, {0, 0}));
  footing.SetAngle(piece.Rotation);
  footing.SetScale(piece.Scale);
  return footing;
}

Image* Standing(Node& footing, const PlanetPieceDescription& piece) {
  const Sprite sprite(piece.Complete);
  // With the pivot at the bottom, the clips squash and stretch the picture against the ground
  // instead of about its middle.
  return kit::Picture(footing, "Picture", sprite, Sized(sprite.Size()).WithPivot(kBottom));
}

// The body is squashed at 0.18, just before it leaves the ground at 0.2, and again at 0.78, after
// it lands at 0.7. Width and height change in opposite senses.
Clip Hop(Node& body, float height) {
  return Clip(1.1f)
      .Y(body, {{0.2f, 0}, {0.45f, height, Ease::OutQuad}, {0.7f, 0, Ease::InQuad}})
      .ScaleY(body, {{0, 1}, {0.18f, 0.8f}, {0.32f, 1.14f}, {0.66f, 1}, {0.78f, 0.85f}, {0.95f, 1}})
      .ScaleX(body, {{0, 1}, {0.18f, 1.15f}, {0.32f, 0.92f}, {0.66f, 1}, {0.78f, 1.12f}, {0.95f, 1}});
}

}  // namespace

void PlanetPartSpriteView::Build() {
  for (const PlanetPieceDescription& piece : m_Pieces) {
    // One renderer is stored for each piece, in the same order, because Set uses one index for
    // both lists.
    Image* renderer = Standing(Footing(GetNode(), std::to_string(m_Renderers.size()), piece), piece);
    renderer->SetActive(false);
    m_Renderers.push_back(renderer);
  }
}

void PlanetPartParticleView::Build() {
  PlanetPartSpriteView::Build();
  double period = 1.7;
  for (Image* renderer : m_Renderers) {
    Node& footing = *renderer->GetNode().Parent();
    // The period is raised before use, so the first piece bobs at 2.05 and the second at 2.4, and
    // they drift out of step.
    kit::Bob(footing, 22, period += 0.35);
    // Starting 5 back and swinging 10 forward centres the sway on the piece's own rotation: one at
    // 30 sways between 25 and 35.
    footing.SetAngle(footing.Angle() - 5);
    tween::Rotate(footing, footing.Angle() + 10, period * 1.6).SetEase(Ease::InOutSine).SetLoops(-1, Tween::Loop::Yoyo);
  }
}

void PlanetPartBuildingView::Build() {
  Node& footing = Footing(GetNode(), "Skeleton", m_Piece);
  Node& body = Standing(footing, m_Piece)->GetNode();
  m_Skeleton = footing.Attach<Skeleton>();
  m_Skeleton->Define("intro", Clip(0.8f)
                                  .ScaleY(body, {{0, 0}, {0.3f, 1.22f, Ease::OutQuad}, {0.5f, 0.92f}, {0.8f, 1}})
                                  .ScaleX(body, {{0, 0.6f}, {0.3f, 0.88f}, {0.5f, 1.08f}, {0.8f, 1}}));
  m_Skeleton->Define("idle", Clip(3).ScaleY(body, {{0, 1}, {1.5f, 1.025f}, {3, 1}}));
  footing.SetActive(false);
}

void PlanetPartCharacterView::Build() {
  RequestUpdates();
  Node& footing = Footing(GetNode(), "Skeleton", m_Settings.DataAsset());
  Node& body = Standing(footing, m_Settings.DataAsset())->GetNode();
  m_Skeleton = footing.Attach<Skeleton>();
  m_Skeleton->Define("intro", Hop(body, 44));
  m_Skeleton->Define("idle", Clip(0.8f)
                                 .Angle(body, {{0, 0}, {0.2f, 5}, {0.6f, -5}, {0.8f, 0}})
                                 .Y(body, {{0, 0}, {0.2f, 7}, {0.4f, 0}, {0.6f, 7}, {0.8f, 0}}));
  m_Skeleton->Define("leap", Hop(body, 90));
  m_Skeleton->Define("dance",
                     Clip(1.2f).Angle(body, {{0, 0}, {0.15f, 14}, {0.45f, -14}, {0.75f, 14}, {1.05f, -14}, {1.2f, 0}}));
  // Mirrors only the picture. The footing's scale must keep its sign, since Update reads the
  // walking direction from it.
  m_Skeleton->Define("look", Clip(1.3f).ScaleX(body, {{0.1f, 1}, {0.3f, -1}, {0.95f, -1}, {1.15f, 1}}));
  // The completion handler knows an action by this list, so idle must stay out of it, or the end
  // of an idle would restart the timer. Each name needs a clip defined above.
  m_Actions = {"leap", "dance", "look"};
  footing.SetActive(false);
}

}  // namespace orbit
