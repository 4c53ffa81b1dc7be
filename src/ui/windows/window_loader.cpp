/*
 * Takes a window from request to close. Create instantiates it and Prepare fills and preloads it;
 * Load stops there, while Open waits for its turn, opens the window and ends with its close
 * callback. Load and Open hold the window in a guard that releases it unless it is kept, and a
 * counter raised during each step before opening answers IsOpening.
 */
#include "ui/windows/window_loader.h"

#include "app/services/asset_address_manager.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/graphic.h"
#include "foundation/scene.h"
#include "ui/windows/panel_manager.h"
#include "ui/windows/while_busy.h"

namespace orbit {
namespace {

// A count and not a flag, since several windows may be loading at once and one that ends must not
// hide the others.
int g_Opening = 0;

struct Opening {
  Opening() { ++g_Opening; }
  Opening(const Opening&) = delete;
  ~Opening() { --g_Opening; }
};

// A window still counts as opening while it waits for the one that holds the others back.
Task<> WaitForTurn() {
  if (!PanelManager::IsHeldBack()) co_return;
  const Opening opening;
  // An opener's overlay stays up until its window starts, and would keep the player from answering meanwhile.
  LoadingIndicator::Hide();
  co_await Until(Forever(), [] { return !PanelManager::IsHeldBack(); });
}

// Releases a window that never opened, whichever way its loading ends.
struct ReleaseUnlessKept {
  ~ReleaseUnlessKept() {
    if (Target) AssetAddressManager::ReleaseInstance(Target->GetNode());
  }
  Ref<Window> Keep() { return std::exchange(Target, nullptr); }

  Ref<Window> Target;
};

}  // namespace

bool WindowLoader::IsOpening() { return g_Opening > 0; }

Task<Ref<Window>> WindowLoader::Create(Request request) {
  const Opening opening;
  Node* parent = request.Parent ? request.Parent.Get() : &Scene::RootCanvas();
  const Ref<Window> window =
      co_await AssetAddressManager::InstantiateAsync<Window>(request.Label, request.Address, parent);
  if (!window) throw std::runtime_error(request.Address + " is not a window");
  co_return window;
}

Task<> WindowLoader::Prepare(Ref<Window> window, Callback<Window&> onLoad) {
  const Opening opening;
  if (onLoad.IsOrphaned()) throw Cancelled();
  onLoad(*window);
  // A preload that has already ended is not awaited, so a window with nothing to fetch raises no
  // overlay.
  if (const Task<> preload = window->Preload(); preload.IsEnded()) {
    preload.Result();
  } else {
    const LoadingIndicator::Hold hold(true);
    co_await preload;
  }
  // The window can be destroyed during an await, so the reference is tested again after each one.
  if (!window) throw Cancelled();
  co_await DecodeAhead(window->GetNode());
  if (!window) throw Cancelled();
}

Task<Ref<Window>> WindowLoader::Load(Request request) {
  ReleaseUnlessKept window{co_await Create(request)};
  co_await Prepare(window.Target, request.OnLoad);
  co_return window.Keep();
}

Task<Ref<Window>> WindowLoader::Open(Request request, Callback<Window&> onClose) {
  const std::optional<Ref<Window>> created = co_await OrTellPlayer(Create(request));
  if (!created) throw Cancelled();
  ReleaseUnlessKept window{*created};
  if (!co_await OrTellPlayer(Prepare(*created, request.OnLoad))) {
    if (!*created) throw Cancelled();
    onClose(**created);
    // Whoever awaits this may still read the window.
    After(**created, 0, [failed = window.Keep()] { AssetAddressManager::ReleaseInstance(failed->GetNode()); });
    co_return *created;
  }
  co_await WaitForTurn();
  if (!*created) throw Cancelled();

  std::optional<Promise<>> closing(std::in_place);
  // Taken before the promise moves into the close callback, which is then its holder.
  const Task<> closed = closing->GetTask();
  window.Keep()->Open({Forever(), [onClose, opened = *created, end = *std::exchange(closing, {})] {
                         Log::Guarded([&] { onClose(*opened); });
                         // Resolved after onClose, so the awaiting opener goes on only once the
                         // callback has run.
                         end.Resolve();
                       }});
  co_await closed;
  if (!*created) throw Cancelled();
  co_return *created;
}

}  // namespace orbit
