/*
 * Fetches the feed and passes on raw records, so that NewsManager can skip an unreadable one
 * alone.
 */
#include "social/model/news_command.h"

#include "network/network_manager.h"
#include "social/model/news_manager.h"

namespace orbit::NewsCommand {

Task<> GetNews() {
  co_await NetworkManager::Instance().Request(9002, nullptr, [](const Json& result) {
    NewsManager::Instance().Set(Require<std::vector<Json>>(result, "news"));
  });
}

}  // namespace orbit::NewsCommand
