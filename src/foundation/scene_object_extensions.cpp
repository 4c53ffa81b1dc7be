/*
 * Places nodes in their parent's space, converts colours to and from hexadecimal, and looks up the
 * animation on a skeleton's track.
 */
#include "foundation/scene_object_extensions.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace orbit {
namespace SceneObjectExtensions {

Vec2 GetLocalPosition(SceneObject object) {
  const Placement& place = object->GetPlacement();
  const Rect outer = object->Parent() ? object->Parent()->LocalRect() : Rect();
  // With anchors 0 and 1, pivot 0.5 and a parent from -100 to 100, the reference point is -100 +
  // 0.5 * 200 = 0, and Position is added to that.
  return outer.Min + glm::mix(place.AnchorMin, place.AnchorMax, place.Pivot) * outer.Size() + place.Position;
}

void SetLocalPosition(SceneObject object, Vec2 position) {
  // Only the difference is added, so the anchors' share cancels out and need not be known here.
  object->SetPosition(object->Position() + position - GetLocalPosition(object));
}

float GetAngle(SceneObject object, SceneObject target) {
  const Vec2 way = object->WorldPosition() - target->WorldPosition();
  return glm::degrees(std::atan2(way.y, way.x));
}

// The low byte is alpha: 0xFF000080 is red at 128/255.
Color ToColor32(uint32_t colorCode) { return Color::Rgb(colorCode >> 8, (colorCode & 255) / 255.f); }

Color ToColor32(int64_t number) { return number == 0 ? kWhite : ToColor32(static_cast<uint32_t>(number)); }

Color ToColor32(std::string_view text) {
  // from_chars does not accept a "0x" prefix itself.
  const std::string_view digits = text.substr(text.starts_with("0x") || text.starts_with("0X") ? 2 : 0);
  uint64_t number = 0;
  const auto [end, error] = std::from_chars(digits.begin(), digits.end(), number, 16);
  if (error != std::errc() || end != digits.end()) throw std::invalid_argument(fmt::format("Not a colour: {}", text));
  // Goes through the signed form, which makes "0" white.
  return ToColor32(static_cast<int64_t>(number));
}

std::string ToHexString(Color color) {
  // Clamped first, so that each channel stays within two digits.
  const auto byte = [](float channel) { return std::lround(std::clamp(channel, 0.f, 1.f) * 255); };
  return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(color.R), byte(color.G), byte(color.B), byte(color.A));
}

}  // namespace SceneObjectExtensions

namespace SkeletonAnimationExtensions {

const Clip& GetAnimation(const Skeleton& view, int trackIndex) {
  return view.Definition(std::string(GetAnimationName(view, trackIndex)));
}

std::string_view GetAnimationName(const Skeleton& view, int trackIndex) {
  const std::string_view name = view.AnimationName(trackIndex);
  if (name.empty()) throw std::out_of_range(fmt::format("Nothing plays on track {}", trackIndex));
  return name;
}

}  // namespace SkeletonAnimationExtensions
}  // namespace orbit
