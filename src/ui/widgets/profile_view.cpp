/*
 * Shows a picture in a frame and swaps it for the one at a given address.
 */
#include "ui/widgets/profile_view.h"

#include "foundation/ui_extensions.h"
#include "ui/kit/kit.h"

namespace orbit {
namespace {

constexpr char kDefaultFace[] = "ui/avatar_default";

}  // namespace

void ProfileView::Build() {
  m_Border = GetNode().Attach<Image>("ui/avatar_frame");
  m_Image = kit::Picture(GetNode(), "Image", kDefaultFace, {.AnchorMin = {0.14f, 0.18f}, .AnchorMax = {0.86f, 0.9f}});
}

void ProfileView::SetValue(const std::string& url) {
  m_Image->SetColor(kWhite);
  // Without this reset, a view used again would keep the previous picture during the request.
  m_Image->SetSprite(kDefaultFace);
  UIExtensions::SetTexture(*m_Image, url, false);
}

}  // namespace orbit
