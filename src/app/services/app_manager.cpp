/*
 * Fits the canvas height to the shape of the screen and compares versions by their first two
 * parts. CheckVersion leaves its two results in flags of this file, which IsAppUpdated and
 * IsForceUpdated read; both are false until it has run.
 */
#include "app/services/app_manager.h"

#include <fmt/format.h>

#include "app/services/settings.h"
#include "engine/scene/stage.h"
#include "foundation/collections.h"
#include "foundation/convert_extensions.h"

namespace orbit::AppManager {
namespace {

bool g_IsAppUpdated = false;
bool g_IsForceUpdated = false;

// A part that is missing or no number counts as 0.
std::pair<int, int> MajorAndMinor(std::string_view version) {
  const std::vector<std::string> parts = Split(version, '.');
  return {ParseInt(Find(parts, 0)).value_or(0), ParseInt(Find(parts, 1)).value_or(0)};
}

}  // namespace

int ViewHeight() {
  const Vec2 screen = Stage::Instance().Root().Size();
  // A 1440 by 3200 screen gives 1080 * 3200 / 1440 = 2400. A screen without a width yet would
  // divide by zero, so it takes CanvasHeight.
  return screen.x > 0 ? std::max(CanvasHeight, static_cast<int>(double{CanvasWidth} * screen.y / screen.x))
                      : CanvasHeight;
}

std::string Version() {
  const auto [major, minor] = MajorAndMinor(Settings::Current().AppVersion);
  return fmt::format("{}.{:03}.{}", major, minor, StoreCode);
}

void CheckVersion(std::string_view version, bool isForced) {
  // Pairs compare the major number first and then the minor as numbers, so 2.9 is older than 2.15,
  // while 2.15.1 counts as equal to 2.15.
  g_IsAppUpdated = MajorAndMinor(Settings::Current().AppVersion) < MajorAndMinor(version);
  g_IsForceUpdated = isForced;
}

bool IsAppUpdated() { return g_IsAppUpdated; }

bool IsForceUpdated() { return g_IsForceUpdated; }

}  // namespace orbit::AppManager
