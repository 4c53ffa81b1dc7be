/*
 * Turns the text of a catalogue into assets by address. The files are gathered first, through the
 * caller's FileFinder, because assets refer to them by name. Sprites then take their file's sheet,
 * sounds take its path and a way to reach held bytes, and data is moved out of the document.
 */
#include "engine/assets/asset_list.h"

#include <algorithm>

#include "engine/assets/sprite_data.h"
#include "engine/audio/audio_data.h"
#include "engine/io/files.h"

namespace orbit {
namespace {

constexpr float kLargestNumber = 16384;

// The name goes into a path and into an address, and must change the meaning of neither.
bool IsPlainPath(std::string_view name) {
  // Checks one part and calls itself for the rest: "ui/icons.png" tests "ui", then "icons.png".
  // Characters with a meaning in an address are refused in each part.
  const size_t slash = name.find('/');
  const std::string_view first = name.substr(0, slash);
  return Files::IsPlainName(first) && first.find_first_of("?#% ") == first.npos &&
         (slash == name.npos || IsPlainPath(name.substr(slash + 1)));
}

template <size_t N>
std::array<float, N> Lengths(const Json& list) {
  const auto lengths = list.get<std::array<float, N>>();
  if (!std::ranges::all_of(lengths, [](float length) { return length >= 0 && length <= kLargestNumber; })) {
    throw std::runtime_error("The catalogue gives a sprite the measures " + list.dump());
  }
  return lengths;
}

Sprite ParseSprite(const Json& entry, const std::string& address, AssetFile& file) {
  const auto [x, y, width, height] = Lengths<4>(entry.at("rect"));
  const auto size = Lengths<2>(entry.at("size"));
  // Neither side of the size may be under 1: [0, 30] becomes 1 by 30.
  SpriteData data{file.Sheet(), {{x, y}, {width, height}}, glm::max(Vec2(size[0], size[1]), 1.f), {}, address};
  if (entry.contains("border")) {
    // The catalogue lists a border as left, bottom, right, top.
    const auto [left, bottom, right, top] = Lengths<4>(entry["border"]);
    data.Border = {left, bottom, right, top};
  }
  return Sprite(std::make_shared<SpriteData>(std::move(data)));
}

}  // namespace

bool Asset::Carries(std::string_view label) const { return std::ranges::find(Labels, label) != Labels.end(); }

AssetList ParseAssetList(std::string_view text, const FileFinder& findFile) {
  Json document = ReadJson(text);
  std::map<std::string, std::shared_ptr<AssetFile>> files;
  for (const auto& [name, entry] : document.at("files").items()) {
    if (!IsPlainPath(name))
      throw std::runtime_error("The catalogue names the file \"" + name + "\", which is not plain");
    files[name] = findFile(name, entry);
  }

  AssetList list;
  for (Json& entry : document.at("assets")) {
    const auto address = entry.at("address").get<std::string>();
    const auto kind = entry.at("kind").get<std::string>();
    Asset asset{entry.value("labels", std::vector<std::string>())};
    if (kind == "sprite" || kind == "sound") {
      // An unlisted name makes a null entry here, which the next line reports.
      asset.File = files[entry.at("file").get<std::string>()];
      if (!asset.File) throw std::runtime_error("The catalogue does not list the file of " + address);
    }
    if (kind == "sprite") asset.Value = ParseSprite(entry, address, *asset.File);
    if (kind == "sound") {
      // The callback shares ownership of the file and looks for held bytes when it is called, so
      // it also finds those put in memory after parsing.
      asset.Value = AudioClip(std::make_shared<AudioData>(AudioData{
          .Address = address, .File = asset.File->Path(), .Held = [file = asset.File] { return file->HeldBytes(); }}));
    }
    if (kind == "data") asset.Value = std::make_shared<const Json>(std::move(entry.at("data")));
    // If an address appears twice, the first asset stays. An unknown kind is listed without a
    // value.
    list.emplace(address, std::move(asset));
  }
  return list;
}

}  // namespace orbit
