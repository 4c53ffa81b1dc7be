// Short forms for rectangles and graphics, and pictures from the web through a cache on disk.
#pragma once

#include <filesystem>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/scene_object_extensions.h"

namespace orbit::UIExtensions {

inline Vec2 GetSize(SceneObject rect) { return rect->Size(); }
inline float GetWidth(SceneObject rect) { return rect->Size().x; }
inline float GetHeight(SceneObject rect) { return rect->Size().y; }
inline void SetWidth(SceneObject rect, float width) { rect->SetSize({width, GetHeight(rect)}); }
inline void SetHeight(SceneObject rect, float height) { rect->SetSize({GetWidth(rect), height}); }

inline void SetAnchors(SceneObject rect, Vec2 point) { rect->SetAnchors(point, point); }
inline void SetPivotAndAnchors(SceneObject rect, Vec2 point) {
  rect->SetPivot(point);
  SetAnchors(rect, point);
}

inline void SetAnchoredPosition(SceneObject rect, Vec2 point) { rect->SetPosition(point); }
inline void SetAnchoredPositionX(SceneObject rect, float x) { rect->SetX(x); }
inline void SetAnchoredPositionY(SceneObject rect, float y) { rect->SetY(y); }
inline void MovePosition(SceneObject rect, Vec2 by) { rect->SetPosition(rect->Position() + by); }
inline void MoveX(SceneObject rect, float x) { MovePosition(rect, {x, 0}); }
inline void MoveY(SceneObject rect, float y) { MovePosition(rect, {0, y}); }

void SetRed(Graphic& graphic, float value);
void SetGreen(Graphic& graphic, float value);
void SetBlue(Graphic& graphic, float value);

// Sets the text, cut with "..." at its end when it does not fit the label.
void SetTextWithEllipsis(Label& label, const std::string& value);

std::filesystem::path GetCachePath(std::string_view url);

void SetTexture(Image& image, Sprite texture);
// Shows the picture at the address: at once when it is cached, otherwise when it arrives. A cached copy found to be
// damaged is dropped, and the picture fetched again. The image's latest request wins, and an empty address only calls
// off the one under way. A failure is logged and leaves the image as it is.
void SetTexture(Image& image, const std::string& url, bool isResize);

}  // namespace orbit::UIExtensions
