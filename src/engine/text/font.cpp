/*
 * Reads each typeface into two libraries: HarfBuzz maps characters to glyphs, shapes them and
 * measures their ink, while FreeType draws their outlines. Shape cuts a text into runs of one
 * face, and each GlyphId carries its face, which leads InkBounds and Rasterize back to the same
 * typeface. Faces are loaded at first use and stay in one State until SetFolder drops them.
 */
#include "engine/text/font.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

#include <array>

namespace orbit::Font {
namespace {

class Typeface {
 public:
  explicit Typeface(const std::filesystem::path& file) {
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(file.c_str());
    if (!blob) throw std::runtime_error("Cannot read the font " + file.string());
    hb_face_t* face = hb_face_create(blob, 0);
    m_UnitsPerEm = hb_face_get_upem(face);
    m_Shaper = hb_font_create(face);
    // The font holds its own reference to the face, and the face to the blob, so the local ones
    // can go.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    if (FT_Init_FreeType(&m_Library) != 0 || FT_New_Face(m_Library, file.c_str(), 0, &m_Outlines) != 0) {
      // No destructor runs for an object whose constructor throws.
      Close();
      throw std::runtime_error("Cannot read the font " + file.string());
    }
  }
  Typeface(const Typeface&) = delete;
  ~Typeface() { Close(); }

  // Zero when it has none.
  uint16_t GlyphOf(char32_t code) const {
    hb_codepoint_t glyph = 0;
    hb_font_get_nominal_glyph(m_Shaper, code, &glyph);
    return glyph;
  }

  void Shape(std::span<const Character> run, uint16_t face, std::vector<ShapedGlyph>& out) const {
    hb_buffer_clear_contents(m_Buffer);
    hb_buffer_set_content_type(m_Buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
    // The index goes in as the cluster, which leads each glyph back to its character below. A line
    // break is shaped like a space, but its Source still holds the line break.
    for (size_t i = 0; i < run.size(); ++i) hb_buffer_add(m_Buffer, run[i].Code == '\n' ? ' ' : run[i].Code, i);
    hb_buffer_guess_segment_properties(m_Buffer);
    hb_shape(m_Shaper, m_Buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(m_Buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(m_Buffer, nullptr);
    for (unsigned i = 0; i < count; ++i) {
      // No scale was set, so HarfBuzz answers in font units: an advance of 1024 at 2048 units per
      // em is 0.5 em.
      out.push_back({{face, static_cast<uint16_t>(glyphs[i].codepoint)},
                     places[i].x_advance / m_UnitsPerEm,
                     Vec2(places[i].x_offset, places[i].y_offset) / m_UnitsPerEm,
                     run[glyphs[i].cluster]});
    }
  }

  Rect InkBounds(uint16_t glyph) const {
    hb_glyph_extents_t ink{};
    hb_font_get_glyph_extents(m_Shaper, glyph, &ink);
    // Y points up and HarfBuzz gives the height of ink as a negative number, so adding it to the
    // top yields the bottom: 1400 and -1400 give 0.
    const Vec2 topLeft(ink.x_bearing, ink.y_bearing);
    return {(topLeft + Vec2(0, ink.height)) / m_UnitsPerEm, (topLeft + Vec2(ink.width, 0)) / m_UnitsPerEm};
  }

  // Unhinted, so that the shapes agree with a layout that knows nothing of pixels.
  void Rasterize(uint16_t glyph, float size, Vec2 origin, Coverage& target) const {
    if (FT_Load_Glyph(m_Outlines, glyph, FT_LOAD_NO_SCALE) != 0) return;
    FT_Outline& outline = m_Outlines->glyph->outline;
    for (FT_Vector& point : std::span(outline.points, outline.n_points)) {
      // FreeType counts in 64ths of a pixel. At 2000 units per em, size 40 and origin 3, an x of
      // 1000 becomes 1000 * 0.02 + 3 = 23 pixels, stored as 1472.
      const Vec2 placed = (Vec2(point.x, point.y) * (size / m_UnitsPerEm) + origin) * 64.f;
      point = {std::lround(placed.x), std::lround(placed.y)};
    }
    // Wraps the target's own memory. The positive pitch puts the top row first, as Coverage has
    // it.
    const FT_Bitmap bitmap{.rows = static_cast<unsigned>(target.Size.y),
                           .width = static_cast<unsigned>(target.Size.x),
                           .pitch = target.Size.x,
                           .buffer = target.Values.data(),
                           .num_grays = 256,
                           .pixel_mode = FT_PIXEL_MODE_GRAY};
    FT_Outline_Get_Bitmap(m_Library, &outline, &bitmap);
  }

 private:
  void Close() {
    FT_Done_FreeType(m_Library);
    hb_font_destroy(m_Shaper);
    hb_buffer_destroy(m_Buffer);
  }

  float m_UnitsPerEm = 1;
  hb_font_t* m_Shaper = nullptr;
  hb_buffer_t* m_Buffer = hb_buffer_create();
  FT_Library m_Library = nullptr;
  FT_Face m_Outlines = nullptr;
};

constexpr uint16_t kMain = 0;
constexpr uint16_t kFallback = 1;

struct State {
  std::filesystem::path Folder;
  std::array<std::optional<Typeface>, 2> Faces;
  std::optional<float> CapHeight;
};

State& Get() {
  static State& state = *new State;
  return state;
}

const Typeface& Face(uint16_t face) {
  std::optional<Typeface>& slot = Get().Faces[face];
  // If loading throws, the slot stays empty and the next call tries again.
  return slot ? *slot : slot.emplace(Get().Folder / (face == kMain ? "main.ttf" : "fallback.ttf"));
}

// A character that neither face has ends up in the fallback as well.
uint16_t FaceFor(char32_t code) { return code == '\n' || Face(kMain).GlyphOf(code) ? kMain : kFallback; }

}  // namespace

// Drops all that was read from the old folder, the cap height included. Glyph ids from before then
// stand for glyphs of the new files.
void SetFolder(std::filesystem::path folder) {
  Get().Folder = std::move(folder);
  for (auto& face : Get().Faces) face.reset();
  Get().CapHeight.reset();
}

float CapHeight() {
  if (!Get().CapHeight) Get().CapHeight = InkBounds({kMain, Face(kMain).GlyphOf('H')}).Max.y;
  return *Get().CapHeight;
}

void Shape(std::span<const Character> text, std::vector<ShapedGlyph>& out) {
  out.clear();
  while (!text.empty()) {
    const uint16_t face = FaceFor(text.front().Code);
    // A line break is shaped alone, so that no mark after it joins it.
    size_t length = 1;
    // Two letters around a line break make three runs, even when all of them belong to kMain.
    while (length < text.size() && text[0].Code != '\n' && text[length].Code != '\n' &&
           FaceFor(text[length].Code) == face) {
      ++length;
    }
    Face(face).Shape(text.first(length), face, out);
    text = text.subspan(length);
  }
}

Rect InkBounds(GlyphId glyph) { return Face(glyph.Face).InkBounds(glyph.Index); }

void Rasterize(GlyphId glyph, float size, Vec2 origin, Coverage& target) {
  Face(glyph.Face).Rasterize(glyph.Index, size, origin, target);
}

}  // namespace orbit::Font
