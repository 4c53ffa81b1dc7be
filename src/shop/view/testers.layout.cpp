/*
 * Builds the buttons of both developer panels from lists that pair a label with a method.
 * AddButtons does the work for either tester, and a press calls the paired method on the tester
 * that owns the button. To add a button, write a handler in the tester's class and list it here.
 */
#include "shop/view/advert_tester.h"
#include "shop/view/attribution_tester.h"
#include "ui/kit/kit.h"

namespace orbit {
namespace {

// The pointer type admits only non-static, non-const methods without arguments or result. Another
// kind of method does not compile in the list.
template <class Tester>
void AddButtons(Tester& tester, std::string title, std::initializer_list<std::pair<const char*, void (Tester::*)()>> actions) {
  kit::Text(tester.GetNode(), "Title", kit::Hint, AcrossTop(30, 60))->SetText(std::move(title));
  const GridOptions options{.Cell = {320, 100}, .Spacing = {14, 10}, .Vertical = Align::Start};
  // The type of `tester` depends on the template's parameter, so the word `template` is needed for
  // the compiler to read `Add<Grid>` as a call with a type argument.
  Node& grid = tester.GetNode().template Add<Grid>("Buttons", Stretched({0, 0, 0, 70}), options)->GetNode();
  for (const auto& [label, action] : actions) {
    ExpandButton* button = kit::Button(grid, label, kit::Violet, Sized(options.Cell));
    button->SetText(label);
    // `action` is copied, because the list is gone once Build() returns. The tester is captured by
    // reference and is also the subscription's owner.
    button->OnClick().Subscribe(tester, [&tester, action] { (tester.*action)(); });
  }
}

}  // namespace

// The request methods have empty bodies, so they get no buttons.
void AdvertTester::Build() {
  AddButtons(*this, "Adverts",
             {{"Init", &AdvertTester::InitAdvert},
              {"Watch Test", &AdvertTester::WatchTest},
              {"Watch Real 1", &AdvertTester::WatchReal1},
              {"Watch Real 2", &AdvertTester::WatchReal2}});
}

void AttributionTester::Build() {
  AddButtons(*this, "Attribution",
             {{"Init", &AttributionTester::OnClickAttributionInit},
              {"First Open", &AttributionTester::OnClickFirstOpen},
              {"Splash", &AttributionTester::OnClickSplash},
              {"Terms", &AttributionTester::OnClickTurmsAgress},
              {"Google", &AttributionTester::OnClickLoginGoogle},
              {"Apple", &AttributionTester::OnClickLoginApple},
              {"Facebook", &AttributionTester::OnClickLoginFacebook},
              {"Guest", &AttributionTester::OnClickLoginGuest}});
}

}  // namespace orbit
