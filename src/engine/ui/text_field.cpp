/*
 * Keeps a single line of typed text in a label and draws a blinking caret after it. A completed
 * click takes the input focus, and from then on typed text and keys reach SetText, which cleans
 * and caps the string before it is shown. The subscriptions made for the focus hang on m_Focus, so
 * renewing that scope ends them together. Update places text and caret anew in the layout phase.
 */
#include "engine/ui/text_field.h"

#include "engine/core/time.h"
#include "engine/text/utf8.h"
#include "engine/ui/input_step.h"

namespace orbit {
namespace {

constexpr double kBlinkPeriod = 1;
constexpr float kPlaceholderAlpha = 0.45f;
constexpr float kCaretRoom = 0.15f;  // As a fraction of the font size.

// Valid UTF-8 on one line, of at most `limit` characters.
std::string Sanitized(std::string_view text, int limit) {
  std::string clean;
  while (!text.empty() && limit > 0) {
    const char32_t code = Utf8::Take(text);
    // Skipped characters do not use up the limit: with a limit of 3, "a\tbcd" gives "abc".
    if (Utf8::IsControl(code)) continue;
    Utf8::Append(clean, code);
    --limit;
  }
  return clean;
}

}  // namespace

TextField::TextField(const TextStyle& style, int maxCharacters)
    : m_Style(style.With(&TextStyle::Wraps, false)), m_MaxCharacters(maxCharacters) {}

void TextField::Build() {
  PointerHandler::Build();
  Node& view = GetNode().AddChild("View");
  view.SetClips(true);
  m_Placeholder = view.Add<Label>("Placeholder", Stretched(), m_Style);
  m_Placeholder->SetAlpha(kPlaceholderAlpha);
  m_Label = view.Add<Label>("Text", Stretched(), m_Style);
  m_Caret = view.Add<Label>("Caret", Stretched(), m_Style.With(&TextStyle::Horizontal, Align::Center), "|");
  m_Caret->SetActive(false);
  RequestUpdates(Phase::Layout);
}

const std::string& TextField::Text() const { return m_Label->Text(); }

void TextField::SetText(std::string text) {
  text = Sanitized(text, m_MaxCharacters);
  // Typing into a full field ends here, because the extra characters were cut off above.
  if (text == Text()) return;
  m_Label->SetPlainText(text);
  m_Placeholder->SetActive(text.empty());
  m_BlinkStart = Time::Now();
}

void TextField::SetPlaceholder(std::string text) { m_Placeholder->SetText(std::move(text)); }

void TextField::OnPointerUp(const PointerEvent&, bool clicked) {
  if (!clicked) return;
  // Renewing first ends the handlers of an earlier tap, so a second tap does not type each
  // character twice.
  const Owner& focus = m_Focus.Renew();
  Input::SetFocus({focus, [this](std::string_view key) { OnKey(key); }},
                  {focus, [this](std::string_view typed) { SetText(Text() + std::string(typed)); }});
  Input::OnPressed().Subscribe(focus, [this](Vec2 position) {
    if (Input::HitTest(position) != &GetNode()) DropFocus();
  });
  m_BlinkStart = Time::Now();
  m_Caret->SetActive(true);
}

void TextField::OnKey(std::string_view key) {
  if (key == "Return") {
    DropFocus();
  } else if (key == "Backspace" && !Text().empty()) {
    // Steps back over UTF-8 continuation bytes (10xxxxxx) to the lead byte, so a whole character
    // goes: for "aé", 3 bytes long, `last` moves from 2 to 1 and "a" remains.
    size_t last = Text().size() - 1;
    while ((Text()[last] & 0xC0) == 0x80) --last;
    SetText(Text().substr(0, last));
  }
}

void TextField::DropFocus() {
  m_Focus.Renew();
  m_Caret->SetActive(false);
}

void TextField::OnDisable() { DropFocus(); }

// A text too long for the field slides out to the left, so that its end stays in sight.
void TextField::Update() {
  const float caretRoom = m_Style.Size * kCaretRoom;
  const float width = m_Label->PreferredSize(0).x;
  const float spare = GetNode().Size().x - width - 2 * caretRoom;
  // With a width of 100, a caret room of 3 and a text of 120, `spare` is -26 and `left` is -23, so
  // the text ends at 97 and leaves room for the caret.
  const float left = caretRoom + (spare < 0 ? spare : spare * Fraction(m_Style.Horizontal));
  m_Label->GetNode().Place({kBottomLeft, kTopLeft, kLeft, {left, 0}, {width, 0}});
  m_Caret->GetNode().Place({kBottomLeft, kTopLeft, kCenter, {left + width + caretRoom / 3, 0}, {m_Style.Size, 0}});
  // Visible for the first half of each period; SetText resets the start, so the caret stays lit
  // while typing.
  m_Caret->GetNode().SetAlpha(std::fmod(Time::Now() - m_BlinkStart, kBlinkPeriod) < kBlinkPeriod / 2 ? 1 : 0);
}

}  // namespace orbit
