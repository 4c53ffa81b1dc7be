/*
 * Fills the shared world from its options and gives a command its own view of it, with the time
 * read once at the start.
 */
#include "sandbox/core/world.h"

#include <ctime>

#include "sandbox/rules/rivals.h"

namespace sandbox {
namespace {

Options WithClock(Options options) {
  // Call invokes the clock unchecked, so it must be set by then.
  if (!options.Clock) options.Clock = [] { return std::time(nullptr); };
  return options;
}

}  // namespace

// Members are built in declaration order: Settings first, because Tables and Players take their
// folders from it, and Rivals after Tables.
World::World(Options options)
    : Settings(WithClock(std::move(options))),
      Tables(Settings.ContentFolder),
      Events(Tables.Table("event")),
      Players(Settings.DataFolder),
      Rivals(rivals::Create(Tables)) {}

Call::Call(World& server, Player player, Json params)
    : Server(server),
      Tables(server.Tables),
      Me(std::move(player)),
      Params(std::move(params)),
      Now(server.Settings.Clock()) {}

}  // namespace sandbox
