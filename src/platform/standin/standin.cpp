#include "platform/standin/standin.h"

#include "engine/core/time.h"
#include "engine/io/digest.h"
#include "engine/io/prefs.h"
#include "platform/platform.h"

namespace orbit {
namespace {

std::string AgreementKey(const std::string& service) { return "Sandbox_SignedIn_" + service; }

}  // namespace

Task<> Standin::RoundTrip() const {
  co_await NextFrame();
  // Read after the wait, so a change made during that frame still counts.
  if (IsFailing) throw ServiceError("The service is not available");
}

Task<bool> Standin::Ask(StandinQuestion question) const {
  co_await RoundTrip();
  if (!m_Options.Ask) co_return true;
  co_return co_await m_Options.Ask(std::move(question));
}

Task<bool> Standin::AskToSignIn(std::string service) const {
  if (HasAgreed(service)) {
    // A player who agreed earlier is not asked, but the call still takes a frame and can still
    // fail.
    co_await RoundTrip();
    co_return true;
  }
  // A refusal is not stored, so the next attempt asks again.
  if (!co_await Ask({service, "Sign in with a pretend " + service + " account?", "Sign in"})) co_return false;
  Prefs::SetInt(AgreementKey(service), 1);
  Prefs::Save();
  co_return true;
}

bool Standin::HasAgreed(const std::string& service) { return Prefs::GetInt(AgreementKey(service)) == 1; }

void Standin::ForgetAgreement(const std::string& service) {
  Prefs::DeleteKey(AgreementKey(service));
  Prefs::Save();
}

std::string Standin::SandboxUrl(const std::string& path) const {
  const std::string& entry = m_Options.EntryUrl;
  const size_t host = entry.find("://");
  // The search starts three characters on, past the "://", and so finds the slash that ends the
  // host. Everything from there is replaced by the path. Without such a slash the entry address is
  // kept whole.
  return host == entry.npos ? "" : entry.substr(0, entry.find('/', host + 3)) + path;
}

std::string Standin::UniqueText() { return Digest::ToHex(Digest::SecureRandom(12)); }

}  // namespace orbit
