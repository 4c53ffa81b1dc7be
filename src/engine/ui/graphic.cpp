#include "engine/ui/graphic.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/render/texture.h"

namespace orbit {

Task<> DecodeAhead(Ref<Node> root) {
  std::vector<std::shared_ptr<Texture>> sheets;
  if (root) {
    root->Visit([&](Node& node) {
      if (const Graphic* graphic = node.GetGraphic()) graphic->AddSheets(sheets);
    });
  }
  std::ranges::sort(sheets);
  sheets.erase(std::ranges::unique(sheets).begin(), sheets.end());
  for (const std::shared_ptr<Texture>& sheet : sheets) sheet->Preload();
  co_await Until(Forever(), [sheets] { return std::ranges::none_of(sheets, &Texture::IsDecoding); });
  // The renderer uploads one a frame. While the window is minimised it uploads none, and the tree need not wait.
  for (size_t frame = 0; frame < sheets.size() && std::ranges::any_of(sheets, &Texture::IsPreloaded); ++frame) {
    co_await NextFrame();
  }
}

}  // namespace orbit
