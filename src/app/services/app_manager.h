// Facts of the application: its canvas and its version.
#pragma once

#include <string>
#include <string_view>

namespace orbit::AppManager {

inline constexpr int CanvasWidth = 1080;
inline constexpr int CanvasHeight = 1920;
inline constexpr int StoreCode = 11;

// The visible height in canvas units: more than CanvasHeight on a screen narrower than 9:16.
int ViewHeight();

// As the servers and the title screen know it: 2.015.11 for the application's 2.15.
std::string Version();

// Notes whether `version` is newer than the application.
void CheckVersion(std::string_view version, bool isForced);
bool IsAppUpdated();
bool IsForceUpdated();

}  // namespace orbit::AppManager
