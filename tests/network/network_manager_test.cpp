/*
 * Pins down how NetworkManager wraps a request and takes a reply apart, using scripted HTTP
 * answers. Pushed values and results are written to one list in the order they are handled, so
 * each test can check both what was applied and when. Failures are told apart by exception type:
 * transport, error reply or unreadable content.
 */
#include "network/network_manager.h"

#include "support/scripted_world.h"

namespace orbit {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::Pair;

class ServerLink : public ScriptedWorld {
 protected:
  ServerLink() {
    m_Network.SetUrl("http://game.test/");
    for (const char* key : {"a", "b"}) {
      m_Network.AddEvent(key, [this, key](const Json& value) { m_Seen.push_back(key + value.dump()); });
    }
  }

  // Queues the reply and runs the request to its end, passing on its result or exception. An empty
  // string queues nothing, which leaves the request to fail or to m_Server.
  Json Request(std::string reply) {
    if (!reply.empty()) Answer(std::move(reply));
    return Finish(m_Network.Request(1, nullptr, [this](const Json& result) { m_Seen.push_back(result.dump()); }));
  }

  NetworkManager& m_Network = NetworkManager::Instance();
  std::vector<std::string> m_Seen;
};

TEST_F(ServerLink, TheEnvelopeIsExactlyAsTheServerExpects) {
  Answer("{}");
  Finish(m_Network.Request(9005));
  m_Network.SetSession({{"sess", "s3"}});
  Finish(m_Network.Request("http://entry.test/verify.php", 1102, {{"thumbtyp", "Ñ"}, {"thumb", 4}}));

  std::vector<std::string> bodies;
  // Copied on purpose: the id is masked in the copy, while the originals are compared at the end.
  for (HttpRequest request : m_Requests) {
    EXPECT_EQ(request.Method, "POST");
    EXPECT_THAT(request.Headers, ElementsAre(Pair("Content-Type", "application/json")));
    EXPECT_EQ(request.Timeout, 15);
    // The body opens with {"id":" which is 7 characters long, so the 8 characters of the id start
    // at position 7.
    EXPECT_THAT(request.Body.substr(7, 8), MatchesRegex("[a-z0-9]{8}"));
    bodies.push_back(request.Url + " " + request.Body.replace(7, 8, "________"));
  }
  EXPECT_THAT(bodies, ElementsAre(R"(http://game.test/ {"id":"________","method":9005,"params":null,"sess":null})",
                                  R"(http://entry.test/verify.php {"id":"________","method":1102,)"
                                  R"("params":{"thumbtyp":"Ñ","thumb":4},"sess":"s3"})"));
  EXPECT_NE(m_Requests[0].Body.substr(7, 8), m_Requests[1].Body.substr(7, 8));
}

TEST_F(ServerLink, PushedValuesAreHandledInTheirOrderBeforeTheResult) {
  // The handlers were added as a, b but the reply lists b first, and the reply's order wins. A key
  // without a handler is skipped.
  EXPECT_EQ(Request(R"({"result": [7], "error": null, "extra": {"b": 1, "unknown": 2, "a": 3}})"), Json::array({7}));
  EXPECT_THAT(m_Seen, ElementsAre("b1", "a3", "[7]"));
}

TEST_F(ServerLink, AnErrorReplyFailsAfterItsStateIsApplied) {
  EXPECT_THAT([&] { Request(R"({"result": 7, "error": {"code": 19999}, "extra": {"a": 1}})"); },
              testing::Throws<NetworkException>(testing::Property(&NetworkException::Code, ErrorCode::BLOCK_USER)));
  // Even an empty error object counts as an error.
  EXPECT_THROW(Request(R"({"error": {}})"), NetworkException);
  // The first reply's push and result were both handled before it threw.
  EXPECT_THAT(m_Seen, ElementsAre("a1", "7"));
}

TEST_F(ServerLink, AFailedTransportOrAnUnreadableReplyAppliesNothing) {
  EXPECT_THROW(Request(""), TransportException);
  // A status of 500 fails as transport even though its body is a proper envelope.
  m_Server = [](auto&) { return HttpResponse{500, R"({"result": 7})"}; };
  EXPECT_THROW(Request(""), TransportException);
  // A body that is no envelope never came from the server.
  for (const char* reply : {"<html>", "[]"}) EXPECT_THROW(Request(reply), TransportException) << reply;
  // These are envelopes, but with a part of the wrong type. Reading must fail before the result is
  // handed over.
  for (const char* reply : {R"({"result": 7, "extra": 3})", R"({"result": 7, "mainte": 3})"}) {
    EXPECT_THROW(Request(reply), JsonError) << reply;
  }
  EXPECT_THAT(m_Seen, IsEmpty());
  // One without an answer, one with status 500, two non-envelopes and two malformed ones make six,
  // so no request was repeated.
  EXPECT_EQ(m_Requests.size(), 6u);
}

}  // namespace
}  // namespace orbit
