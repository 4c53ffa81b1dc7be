/*
 * Turns a choice of platform into a signed-in player or a further linked account. Sign-in and
 * linking both first get a credential, empty on failure, from the platform's own manager, and then
 * pass it to AuthCommand. Signing in goes on to load the news, ranks, cards and other start-up
 * data, and repeats the whole round when the player asks for another try. The platform type and
 * guest id kept by GameManager say how the player signs in from now on, so they change after the
 * server has agreed, or when a guest switches accounts.
 */
#include "account/model/account_manager.h"

#include <algorithm>

#include "account/model/apple_manager.h"
#include "account/model/auth_command.h"
#include "account/model/facebook_manager.h"
#include "account/model/google_play_manager.h"
#include "app/services/game_manager.h"
#include "app/services/locale_manager.h"
#include "app/services/scene_manager.h"
#include "card/model/card_command.h"
#include "engine/io/system.h"
#include "event/model/daily_bonus_command.h"
#include "network/network_exception.h"
#include "planet/model/planet_command.h"
#include "shop/model/product_manager.h"
#include "social/model/leaderboard_command.h"
#include "social/model/news_command.h"
#include "ui/tutorial/tutorial_manager.h"
#include "ui/windows/system_popup.h"
#include "ui/windows/while_busy.h"

namespace orbit {
namespace {

// A log-in kept from an earlier run comes without the picture that the profile chooser offers.
Task<std::string> SignInWithFacebook() {
  const std::string token = co_await FacebookManager::SignIn();
  // A fresh log-in has already asked for the picture inside SignIn. A failed fetch leaves it empty
  // and does not cost the player the token.
  if (!token.empty() && FacebookManager::Picture().empty()) co_await FacebookManager::GetPicture();
  co_return token;
}

// Empty when the platform gives none, and for a new guest.
Task<std::string> GetCredential(PlatformType type) {
  switch (type) {
    case PlatformType::GOOGLE: co_return co_await GooglePlayManager::Instance().SignIn();
    case PlatformType::APPLE: co_return (co_await AppleManager::Instance().SignIn()).IdentityToken;
    case PlatformType::FACEBOOK: co_return co_await SignInWithFacebook();
    case PlatformType::GUEST: co_return GameManager::Instance().GuestId();
  }
  co_return "";
}

// The platform comes first: a kill between the two writes must not leave a guest without an id.
void SignInFromNowOnWith(PlatformType type) {
  GameManager::Instance().SetPlatformType(type);
  GameManager::Instance().SetGuestId("");
}

}  // namespace

Task<bool> AccountManager::SignIn(PlatformType type) {
  // During the tutorial this reports success without the overlay or a request.
  if (TutorialManager::IsActive()) co_return true;
  for (;;) {
    // Inside the loop, so that a second try is covered by the overlay too.
    LoadingIndicator::Show(false);
    const std::string credential = co_await GetCredential(type);
    // An empty credential is a failure except for a guest: a new one has no id yet and gets it
    // from the server.
    if (credential.empty() && type != PlatformType::GUEST) {
      co_await SignInException();
      co_return false;
    }

    // A handler cannot contain co_await, so the failure is carried out of it and told below.
    std::exception_ptr failure;
    try {
      co_await SignInFinish(type, credential);
      co_return true;
    } catch (const NetworkException& refusal) {
      // Sending the same again would be refused again: the player is back at the platforms at once.
      LoadingIndicator::Hide();
      if (refusal.Code() == ErrorCode::BLOCK_USER) {
        TellBlocked();
      } else {
        Log::Error(fmt::format("The sign-in was refused: {}", refusal.what()));
      }
      co_return false;
    } catch (const std::exception&) {
      failure = std::current_exception();
    }
    if (!co_await TellPlayer(failure)) co_return false;
  }
}

// Any step that throws ends the sequence, and SignIn decides whether all of it runs again.
Task<> AccountManager::SignInFinish(PlatformType type, std::string credential) {
  // Lives until the last step has ended or one has thrown.
  const ProductManager::SigningIn signingIn;
  co_await AuthCommand::SignIn(type, credential);
  co_await NewsCommand::GetNews();
  co_await LeaderboardCommand::GetWorldRank();
  co_await CardCommand::GetCard();
  co_await CardCommand::GetCollection();
  co_await DailyBonusCommand::GetValues();
  co_await PlanetCommand::GetSpecialPlanet();
  // Stored after everything has loaded, so a failure above leaves the earlier platform in place.
  GameManager::Instance().SetPlatformType(type);
  co_await ProductManager::Instance().CompletePendingPurchases();
}

Task<> AccountManager::SignInException() {
  LoadingIndicator::Hide();
  co_await SystemPopup::Show(
      {.Message = LocaleManager::Get("UI_MSG_14029"), .Confirm = LocaleManager::Get("UI_BT_13007"), .CanClose = false});
}

// SignIn does not wait for this box. Confirming it leads to support, closing it quits the game.
Task<> AccountManager::TellBlocked() {
  LoadingIndicator::Hide();
  const bool wantsSupport = co_await SystemPopup::Show(
      {.Message = LocaleManager::Get("UI_MSG_14005"), .Confirm = LocaleManager::Get("UI_BT_13009")});
  wantsSupport ? GameManager::Instance().ContactSupport() : System::Quit();
}

Task<bool> AccountManager::Link(PlatformType type) {
  LoadingIndicator::Show(false);
  const std::string credential = co_await GetCredential(type);
  if (!credential.empty()) co_return co_await LinkFinish(type, credential);
  co_await LinkException(type);
  co_return false;
}

// There are three outcomes: the platform is linked, a player who is no longer a guest is told that
// it cannot be, or a guest is offered the other account. A guest who declines gets false and stays
// as before.
Task<bool> AccountManager::LinkFinish(PlatformType type, std::string credential) {
  const std::optional<PlatformLinkPacket> packet = co_await OrTellPlayer(AuthCommand::Link(type, credential));
  if (!packet) co_return false;
  LoadingIndicator::Hide();

  if (packet->IsLinked) {
    SignInFromNowOnWith(type);
    m_Platforms.push_back(type);
  } else if (GameManager::Instance().PlatformType() != PlatformType::GUEST) {
    co_await SystemPopup::Tell(LocaleManager::Get("UI_MSG_14022"));
  } else if (co_await AskToSwitch(*packet)) {
    SignInFromNowOnWith(type);
    SceneManager::Load("TitleScene");
    // Ends the caller's task as well, so that nothing goes on working in the scene being replaced.
    throw Cancelled();
  }
  co_return packet->IsLinked;
}

// The empty credential does not say why, so one message serves a player who backed out and a
// service that failed.
Task<> AccountManager::LinkException(PlatformType type) {
  LoadingIndicator::Hide();
  co_await SystemPopup::Tell(LocaleManager::Get("UI_MSG_14031", PlatformTypeExtensions::Name(type)));
}

bool AccountManager::IsLinked(PlatformType type) const { return std::ranges::count(m_Platforms, type) > 0; }

// Replaces the whole list, including what LinkFinish has added since the last sign-in.
void AccountManager::Set(const Json& state) { m_Platforms = ToObject<std::vector<PlatformType>>(state, "loginPlfms"); }

}  // namespace orbit
