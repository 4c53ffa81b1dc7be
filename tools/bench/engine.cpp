// What a frame costs up to the finished draw list: a crowded scene, a still one, and lists of very different lengths.
#include "engine/engine.h"

#include <fmt/format.h>

#include "bench/bench.h"
#include "engine/motion/particle_system.h"
#include "engine/motion/tween.h"
#include "engine/scene/stage.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_list.h"

namespace orbit::bench {
namespace {

constexpr int kFrames = 120;
constexpr TextStyle kOutlined{.Size = 30, .Outline = kBlack, .OutlineWidth = 0.11f, .Shadow = 0.06f};

// Each step advances the engine by a fixed sixtieth of a second, however long it really takes, so
// runs of equal frames cover equal stretches of animation.
void RunFrames(Engine& engine, int frames = kFrames) {
  for (int frame = 0; frame < frames; ++frame) {
    engine.Step(1 / 60.0);
    engine.BuildDrawList();
  }
}

// 400 tiles of five nodes each, all in sight: a button holding a slab, an icon, a number and a badge.
std::vector<Node*> BuildTiles(Node& parent) {
  parent.Attach<Grid>(GridOptions{.Columns = 16, .Cell = {64, 72}, .Spacing = {3, 4}});
  std::vector<Node*> icons;
  for (int n = 0; n < 400; ++n) {
    Node& tile = parent.Add<Button>("Tile")->GetNode();
    tile.Add<Image>("Slab", Stretched(), "ui/slab_blue");
    icons.push_back(&tile.Add<Image>("Icon", AtTop(24, {40, 40}), "icon/coin")->GetNode());
    tile.Add<Label>("Number", AcrossBottom(20, 30), kOutlined, std::to_string(n % 100));
    tile.Add<Image>("Badge", Anchored(kTopRight, {-8, -8}, {20, 20}), "icon/star");
  }
  return icons;
}

void MeasureCrowd() {
  Engine engine({.Headless = true});
  Node& root = Stage::Instance().Root();
  const std::vector<Node*> icons = BuildTiles(root.AddChild("Tiles"));
  // Half of the icons move: n = 0, 4, 8 turn and n = 2, 6, 10 scale. The loops have no end, since
  // BestSeconds would otherwise pick a late run in which the icons had come to rest.
  for (size_t n = 0; n < icons.size(); n += 2) {
    (n % 4 ? tween::Scale(*icons[n], 1.3f, 0.7) : tween::Rotate(*icons[n], 90, 0.9)).SetLoops(-1, Tween::Loop::Yoyo);
  }
  ParticleSettings sparks{
      .Sprites = {"icon/star"}, .Burst = 1000, .Lifetime = 1000, .Speed = {0, 3}, .Size = {20, 60}, .Spin = {-90, 90}};
  root.Add<ParticleSystem>("Sparks", Inset(100), std::move(sparks))->Play();

  // Fifteen runs of 120 frames advance the scene by 30 seconds in all; the fastest run is divided
  // by its frames.
  const double seconds = BestSeconds(15, [&] { RunFrames(engine); }) / kFrames;
  Print("crowd_frame_ms", seconds * 1e3, 0.5);
  Print("crowd_quads", engine.BuildDrawList().Quads);
  Print("crowd_draw_calls", engine.BuildDrawList().DrawCalls);
}

struct PlayerCell : CellView {
  static constexpr float kSize = 180;

  void Build() override {
    GetNode().Attach<Image>("ui/row");
    Node& row = GetNode().Add<RowLayout>("Row")->GetNode();
    row.Add<Image>("Face", Sized({120, 120}), "icon/rocket");
    Name = row.Add<Label>("Name", Sized({1, 60}), kOutlined);
  }

  // Null until Build has run; the feed in AddList writes each row's text through it.
  Label* Name = nullptr;
};

ScrollList& AddList(int rows) {
  ScrollList& list = *Stage::Instance().Root().Add<ScrollList>("List");
  list.Feed<PlayerCell>(
      list, [rows] { return rows; },
      [](PlayerCell& cell, int index) { cell.Name->SetText(fmt::format("Player {:06}", index)); });
  list.Reload();
  return list;
}

// Both lists scroll back and forth over their last twenty rows, and take turns so that both meet the same machine.
void MeasureLists() {
  Engine engine({.Headless = true});
  constexpr int kRows[] = {20, 100'000};
  double best[] = {INFINITY, INFINITY};
  // Even turns take the short list and odd turns the long one. With 20 turns each and 5 runs a
  // turn, each figure is the best of 100 runs.
  for (int turn = 0; turn < 40; ++turn) {
    const int rows = kRows[turn % 2];
    ScrollList& list = AddList(rows);
    // Starting where each run ends gives the first run the same way to go as the later ones.
    list.JumpTo(rows - 20);
    best[turn % 2] = std::min(best[turn % 2], BestSeconds(5, [&] {
                                // Each scroll lasts one second, or 60 frames, so the two together
                                // make kFrames. The long list goes to row 99,999 and back to
                                // 99,980, the short one to 19 and back to 0.
                                for (const int target : {rows - 1, rows - 20}) {
                                  list.JumpTo(target, {.Seconds = 1});
                                  RunFrames(engine, kFrames / 2);
                                }
                              }));
    list.GetNode().Destroy();
  }
  Print("list_frame_us", best[0] / kFrames * 1e6);
  // Both times cover kFrames frames, so their ratio needs no division.
  Print("list_100000_over_20_ratio", best[1] / best[0], 1.1);
}

void MeasureStillness() {
  Engine engine({.Headless = true});
  BuildTiles(Stage::Instance().Root().AddChild("Tiles"));
  AddList(100);
  // These frames let the new scene settle before the count; after them, a single allocation in 120
  // frames exceeds the limit of 0.
  RunFrames(engine, 3);
  Print("still_frame_allocations", CountAllocations([&] { RunFrames(engine); }), 0);
}

void MeasureEngine() {
  MeasureCrowd();
  MeasureStillness();
  MeasureLists();
}

const Group kEngine("engine", MeasureEngine);

}  // namespace
}  // namespace orbit::bench
